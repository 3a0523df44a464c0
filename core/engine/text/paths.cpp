/*
 * Splits and completes file paths in the ANSI code page. The searches for a backslash step by
 * whole characters, because a byte of 0x5C may be the second half of one. The directory and file
 * parts are both cut where FindPathSplit says.
 */
#include "core/engine/text/paths.h"

#include "core/engine/seam/system.h"

namespace velm {
namespace {

constexpr char kSeparator = '\\';
constexpr std::size_t kDriveLength = 2;

std::size_t NextCharacter(std::string_view path, std::size_t position) {
    // A path that ends in a lead byte gives a position past its end, so loops must test with < and
    // not with !=.
    return position + (IsAnsiLeadByte(path[position]) ? 2 : 1);
}

bool EndsInSeparator(std::string_view path) {
    bool separator = false;
    for (std::size_t i = 0; i < path.size(); i = NextCharacter(path, i)) {
        separator = path[i] == kSeparator;
    }
    return separator;
}

// The drive and the backslash that may follow it.
std::size_t RootLength(std::string_view path) {
    // C:\x gives 3, C:x gives 2, \x gives 1 and x gives 0.
    const bool hasDrive = path.size() >= kDriveLength && path[kDriveLength - 1] == ':';
    const std::size_t drive = hasDrive ? kDriveLength : 0;
    return path.substr(drive).starts_with(kSeparator) ? drive + 1 : drive;
}

}  // namespace

void AppendBackslash(std::string& path) {
    if (!EndsInSeparator(path)) path += kSeparator;
}

bool IsRelativePath(std::string_view path) {
    return RootLength(path) == 0;
}

void AddDefaultExtension(std::string& name, std::string_view extension) {
    if (name.starts_with('.')) {
        name.insert(name.begin(), '_');
    } else if (name.find('.') == std::string::npos) {
        name += extension;
    }
    // The limit comes last, so that it covers the added text too.
    if (name.size() > kMaxPathLength) name.resize(kMaxPathLength);
}

std::optional<PathSplit> FindPathSplit(std::string_view path) {
    const std::size_t root = RootLength(path);
    PathSplit split{root, root};
    for (std::size_t i = root; i < path.size(); i = NextCharacter(path, i)) {
        if (path[i] == ':') return std::nullopt;
        if (path[i] == kSeparator) split = {i, i + 1};
    }
    return split;
}

std::optional<std::string> GetDirPart(std::string_view path) {
    const auto split = FindPathSplit(path);
    if (!split) return std::nullopt;
    // A bare file name gives an empty string here, not nullopt.
    return std::string(path.substr(0, split->DirectoryEnd));
}

std::optional<std::string> GetFilePart(std::string_view path) {
    const auto split = FindPathSplit(path);
    if (!split || split->NameStart == path.size()) return std::nullopt;
    return std::string(path.substr(split->NameStart));
}

}  // namespace velm
