// Turns pasted text into the bytes for the send path.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace velm {

struct PasteOptions {
    bool FinalCr = false;
    bool Bracketed = false;
    bool EchoOnly = false;  // Shown instead of sent; the other two and the line delay do not apply.
};

struct PasteText {
    std::string Bytes;
    std::deque<std::size_t> LineEnds;  // The offsets behind each CR that lost its LF.
};

// The text ends at its first NUL. CR LF becomes CR, and 0x01 followed by x becomes x - 1. Between
// brackets the text loses whatever the device would take for the closing one.
PasteText PreparePaste(std::string_view text, PasteOptions options);

}  // namespace velm
