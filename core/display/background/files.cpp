#include "core/display/background/files.h"

#include <array>
#include <climits>
#include <new>

#include "core/engine/text/paths.h"
#include "win32/module.h"

namespace velm {
namespace {

constexpr const char* kTemporaryPrefix = "bgAK";

using PathBuffer = std::array<char, MAX_PATH>;

std::string LibraryFolder() {
    const HMODULE module = ThisModule();
    if (!module) return "";
    PathBuffer path{};
    const DWORD length = GetModuleFileNameA(module, path.data(), path.size());
    return GetDirPart(std::string_view(path.data(), length)).value_or("");
}

}  // namespace

std::string BesideThisLibrary(const std::string& path) {
    if (!IsRelativePath(path)) return path;
    std::string folder = LibraryFolder();
    AppendBackslash(folder);
    return folder + path;
}

std::optional<std::vector<std::string>> FindFiles(const std::string& pattern) {
    PathBuffer fullPath{};
    char* name = nullptr;
    const DWORD length = GetFullPathNameA(pattern.c_str(), fullPath.size(), fullPath.data(), &name);
    if (length == 0 || length > kMaxPathLength) return std::nullopt;

    std::vector<std::string> files;
    if (name == nullptr) return files;
    WIN32_FIND_DATAA entry{};
    const HANDLE first = FindFirstFileA(fullPath.data(), &entry);
    if (first == INVALID_HANDLE_VALUE) return files;

    const Owner<HANDLE, FindClose> search(first);
    const std::string folder(fullPath.data(), name);
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            files.push_back(folder + entry.cFileName);
        }
    } while (FindNextFileA(search.get(), &entry));
    return files;
}

UniqueHandle OpenForReading(const std::string& path) {
    return OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::int64_t SizeOfFile(HANDLE file) {
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    return size.QuadPart;
}

std::optional<std::vector<Byte>> ReadWholeFile(const std::string& path, std::size_t padding) {
    const UniqueHandle file = OpenForReading(path);
    if (!file) return std::nullopt;
    const std::int64_t size = SizeOfFile(file.get());
    if (size > static_cast<std::int64_t>(INT_MAX - padding)) return std::nullopt;

    std::vector<Byte> data;
    try {
        data.resize(size + padding);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    DWORD count = 0;
    if (!ReadFile(file.get(), data.data(), size, &count, nullptr)) return std::nullopt;
    return data;
}

TemporaryFile::TemporaryFile() {
    PathBuffer folder{};
    PathBuffer path{};
    if (GetTempPathA(folder.size(), folder.data()) != 0 &&
        GetTempFileNameA(folder.data(), kTemporaryPrefix, 0, path.data()) != 0) {
        path_ = path.data();
    }
}

TemporaryFile::~TemporaryFile() {
    if (!path_.empty()) DeleteFileA(path_.c_str());
}

}  // namespace velm
