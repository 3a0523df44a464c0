// Reading and writing a private-profile (INI) file, and helpers for going through its lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velm {

// Any of the texts that it takes may be null.
class CIni {
public:
    explicit CIni(const char* path) { SetIniPath(path); }

    void SetIniPath(const char* path);

    // The whole value, however long; the default when there is none, or no section or key.
    std::unique_ptr<char[]> ReadStringBuffer(const char* section, const char* key,
                                             const char* defaultValue) const;
    std::string ReadString(const char* section, const char* key, const char* defaultValue) const;
    bool WriteString(const char* section, const char* key, const char* value) const;

private:
    std::string path_;
};

// Where CollectKeyName puts the names, each with its NUL. Without a place it only counts.
struct KeyNameList {
    char* Next = nullptr;
    std::size_t Capacity = 0;
    std::size_t TotalLength = 0;
};

// Removes blanks, tabs and line ends from both ends; true when there were any.
bool TrimBlanks(char* text);
// These two fail only for a null argument.
bool AppendToStringArray(const char* text, std::vector<std::string>* array);
bool CollectKeyName(const char* line, KeyNameList* list);
bool DiffersNoCase(const char* first, const char* second);

}  // namespace velm
