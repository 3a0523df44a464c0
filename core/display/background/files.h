// Finding, reading and keeping the files that a picture background is made from.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/ascii.h"
#include "win32/owners.h"

namespace velm {

// The full paths of the files that match, in the order of the search and without folders. Nothing
// when the pattern has no full path.
std::optional<std::vector<std::string>> FindFiles(const std::string& pattern);

// A relative path taken from the folder of this library. The host's current directory is no
// place to look for code, since anyone may have put a file there.
std::string BesideThisLibrary(const std::string& path);

UniqueHandle OpenForReading(const std::string& path);
std::int64_t SizeOfFile(HANDLE file);

// The file's bytes, followed by `padding` zeros. Nothing when it cannot be opened or held.
std::optional<std::vector<Byte>> ReadWholeFile(const std::string& path, std::size_t padding = 0);

// An empty file of a unique name in the temporary folder, deleted with its owner.
class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Empty when the file could not be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace velm
