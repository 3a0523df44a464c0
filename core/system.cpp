/*
 * Implements the engine's system functions with Windows and the C runtime. Two notions of a
 * multibyte character live side by side: the conversions follow the locale set by
 * SetRuntimeLocale, while IsAnsiLeadByte follows the system's code page.
 */
#include "core/engine/seam/system.h"

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwctype>

namespace velm {

void* AllocateBlock(std::size_t size) {
    // Fixed memory makes the returned handle usable as a pointer. It is null on failure, and must
    // be released with FreeBlock.
    return GlobalAlloc(GMEM_FIXED, size);
}

void FreeBlock(void* block) {
    GlobalFree(block);
}

std::uint32_t TickCount() {
    // Wraps to zero after about 49.7 days. Unsigned subtraction of two readings still gives the
    // right interval across the wrap.
    return GetTickCount();
}

void Pause(int milliseconds) {
    Sleep(milliseconds);
}

void SoundBeep() {
    MessageBeep(MB_OK);
}

void SetRuntimeLocale(const std::string& name) {
    std::setlocale(LC_ALL, name.c_str());
}

bool IsLocaleLeadByte(Byte byte) {
    return isleadbyte(byte) != 0;
}

std::optional<CharCode> WideToMultibyte(char16_t character) {
    std::array<char, MB_LEN_MAX> bytes{};
    switch (std::wctomb(bytes.data(), character)) {
        case 1: return static_cast<Byte>(bytes[0]);
        case 2: return MakeCharCode(bytes[0], bytes[1]);
        // Covers characters that the locale can't represent, for which wctomb returns -1, and
        // those that need more than two bytes.
        default: return std::nullopt;
    }
}

std::optional<char16_t> MultibyteToWide(CharCode code) {
    const std::array bytes = {static_cast<char>(LeadByteOf(code)),
                              static_cast<char>(TrailByteOf(code))};
    const int length = IsDoubleByte(code) ? 2 : 1;
    wchar_t character = 0;
    // A single-byte code sits in the trail position, so counting back from the end skips the
    // unused lead byte: 0x41 is read from the second element with length 1. A null character gives
    // 0, which is no failure.
    if (std::mbtowc(&character, bytes.end() - length, length) < 0) return std::nullopt;
    return character;
}

bool IsAnsiLeadByte(Byte byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

std::string ReadProfileText(const std::string& section, const std::string& key,
                            const std::string& fallback, const std::string& file,
                            std::size_t maxLength) {
    // One more for the terminator that the call writes. Its result does not count the terminator,
    // so a longer value is cut to maxLength characters.
    std::string text(maxLength + 1, '\0');
    text.resize(GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(),
                                         text.data(), text.size(), file.c_str()));
    return text;
}

void OpenWithShell(const std::string& url) {
    ShellExecuteA(nullptr, nullptr, url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace velm
