#include "shell/protected_text.h"

#include <windows.h>

#include <wincrypt.h>

#include <charconv>

#include "win32/owners.h"

namespace velm {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr int kBase = 16;
constexpr std::size_t kDigitsPerByte = 2;

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) {
        digits += kDigits[byte / kBase];
        digits += kDigits[byte % kBase];
    }
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    if (digits.size() % kDigitsPerByte != 0) return std::nullopt;
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(kDigitsPerByte)) {
        const char* end = digits.data() + kDigitsPerByte;
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), end, byte, kBase).ptr != end) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// `crypt` is CryptProtectData or CryptUnprotectData.
template <typename Function>
std::optional<std::string> Transform(Function crypt, std::string bytes) {
    DATA_BLOB input{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
    DATA_BLOB output{};
    if (!crypt(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    const UniqueLocal owner(output.pbData);
    return std::string(output.pbData, output.pbData + output.cbData);
}

}  // namespace

std::optional<std::string> ProtectText(std::string_view secret) {
    const auto bytes = Transform(CryptProtectData, std::string(secret));
    return bytes ? std::optional(ToHex(*bytes)) : std::nullopt;
}

std::optional<std::string> UnprotectText(std::string_view digits) {
    const auto bytes = FromHex(digits);
    return bytes ? Transform(CryptUnprotectData, *bytes) : std::nullopt;
}

}  // namespace velm
