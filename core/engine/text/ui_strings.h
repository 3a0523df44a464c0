// Texts from INI files, with their backslash escapes decoded.
#pragma once

#include <cstddef>
#include <string>

namespace velm {

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& fallback, const std::string& file,
                          std::size_t maxLength);

// A text of the user interface, from the language file.
std::string GetUiString(const std::string& key, const std::string& fallback,
                        const std::string& languageFile);

}  // namespace velm
