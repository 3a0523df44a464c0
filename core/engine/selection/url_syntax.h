// What counts as a URL.
#pragma once

#include <array>
#include <string_view>

#include "core/engine/ascii.h"

namespace velm {

inline constexpr std::string_view kSchemeSeparator = "://";

// A scheme that ends with another one stands before it.
inline constexpr std::array<std::string_view, 7> kUrlSchemes{
    "https://", "http://", "sftp://", "tftp://", "news://", "ftp://", "mms://"};

constexpr bool IsUrlCharacter(Byte byte) {
    constexpr std::string_view kEndingCharacters = " \"'()*<>[]^`{|}";
    return IsPrintableAscii(byte) && kEndingCharacters.find(byte) == std::string_view::npos;
}

}  // namespace velm
