/*
 * Reads texts from INI files and decodes their backslash escapes; user interface texts come from
 * one fixed section.
 */
#include "core/engine/text/ui_strings.h"

#include "core/engine/seam/system.h"
#include "core/engine/text/text_escapes.h"

namespace velm {
namespace {

constexpr char kUiSection[] = "Mirel Term";
constexpr std::size_t kMaxUiStringLength = 1023;

}  // namespace

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& fallback, const std::string& file,
                          std::size_t maxLength) {
    // Decoding comes after the read, so maxLength applies to the escaped text, and a fallback that
    // is returned gets decoded too.
    return DecodeBackslashEscapes(ReadProfileText(section, key, fallback, file, maxLength));
}

std::string GetUiString(const std::string& key, const std::string& fallback,
                        const std::string& languageFile) {
    return ReadIniString(kUiSection, key, fallback, languageFile, kMaxUiStringLength);
}

}  // namespace velm
