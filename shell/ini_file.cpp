#include "shell/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace velm {
namespace {

constexpr DWORD kBufferStep = 512;
constexpr std::string_view kBlanks = " \t\r\n";

const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The two may overlap.
void CopyWithNul(std::string_view text, char* destination) {
    std::memmove(destination, text.data(), text.size());
    destination[text.size()] = '\0';
}

}  // namespace

void CIni::SetIniPath(const char* path) {
    path_ = OrEmpty(path);
}

std::unique_ptr<char[]> CIni::ReadStringBuffer(const char* section, const char* key,
                                               const char* defaultValue) const {
    const char* fallback = OrEmpty(defaultValue);
    if (section == nullptr || key == nullptr) {
        auto copy = std::make_unique<char[]>(std::strlen(fallback) + 1);
        CopyWithNul(fallback, copy.get());
        return copy;
    }
    for (DWORD size = kBufferStep;; size += kBufferStep) {
        auto buffer = std::make_unique<char[]>(size + 1);
        const DWORD length =
            GetPrivateProfileStringA(section, key, fallback, buffer.get(), size, path_.c_str());
        if (length + 1 < size) return buffer;
    }
}

std::string CIni::ReadString(const char* section, const char* key, const char* defaultValue) const {
    return ReadStringBuffer(section, key, defaultValue).get();
}

bool CIni::WriteString(const char* section, const char* key, const char* value) const {
    return section != nullptr && key != nullptr &&
           WritePrivateProfileStringA(section, key, OrEmpty(value), path_.c_str());
}

bool TrimBlanks(char* text) {
    if (text == nullptr) return false;
    const std::string_view whole = text;
    const std::string_view kept = Trimmed(whole);
    CopyWithNul(kept, text);
    return kept.size() != whole.size();
}

bool AppendToStringArray(const char* text, std::vector<std::string>* array) {
    if (text == nullptr || array == nullptr) return false;
    array->emplace_back(text);
    return true;
}

bool CollectKeyName(const char* line, KeyNameList* list) {
    if (line == nullptr || list == nullptr) return false;
    const char* equals = std::strchr(line, '=');
    if (equals == nullptr || equals == line) return true;

    std::string_view key = Trimmed({line, equals});
    if (list->Next != nullptr) {
        if (list->Capacity == 0) return true;
        key = key.substr(0, list->Capacity - 1);
        CopyWithNul(key, list->Next);
        list->Next += key.size() + 1;
        list->Capacity -= key.size() + 1;
    }
    list->TotalLength += key.size() + 1;
    return true;
}

bool DiffersNoCase(const char* first, const char* second) {
    return lstrcmpiA(first, second) != 0;
}

}  // namespace velm
