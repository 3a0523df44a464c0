// Splitting and building file paths. They are in the ANSI code page, where the second byte of a
// character may equal a backslash.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velm {

inline constexpr std::size_t kMaxPathLength = 259;  // MAX_PATH, less the NUL.

// Unless the path already ends in one.
void AppendBackslash(std::string& path);

// Whether the path has neither a drive nor a leading backslash, and so depends on the current
// directory.
bool IsRelativePath(std::string_view path);

// Appends `extension` to a name without a period, and puts "_" before a name that begins with one.
void AddDefaultExtension(std::string& name, std::string_view extension);

// Offsets into a path. Only a root directory keeps its last backslash.
struct PathSplit {
    std::size_t DirectoryEnd = 0;
    std::size_t NameStart = 0;

    bool operator==(const PathSplit&) const = default;
};

// These give nothing for a path with a colon anywhere but after the drive letter.
std::optional<PathSplit> FindPathSplit(std::string_view path);
std::optional<std::string> GetDirPart(std::string_view path);
// Also gives nothing when the name is empty.
std::optional<std::string> GetFilePart(std::string_view path);

}  // namespace velm
