// Chooses the decoder of the text between control functions.
#pragma once

#include "core/engine/terminal_settings.h"
#include "core/engine/text/utf8_decoder.h"

namespace velm {

void DecodeByLanguage(Byte byte);

inline void HandleTextByte(Byte byte) {
    if (Settings.Language == Language::Utf8) [[likely]] {
        return DecodeUtf8Byte(byte);
    }
    DecodeByLanguage(byte);
}

}  // namespace velm
