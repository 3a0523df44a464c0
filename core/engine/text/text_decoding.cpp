/*
 * Routes each received byte to the decoder for the configured language, keeping no state here. For
 * the two double-byte languages, either UTF-8 receive code takes precedence over the language's
 * own decoder.
 */
#include "core/engine/text/text_decoding.h"

#include "core/engine/text/code_conversion.h"
#include "core/engine/text/dbcs_decoders.h"

namespace velm {
namespace {

// The whole upper half is characters here, never controls.
void ConvertSingleByteCodePage(Byte byte) {
    // Bytes below 0x80 skip the recoding, so controls still run and DEL is still dropped.
    if (!HasHighBit(byte)) return ReplayRawByte(byte);
    PutTextChar(Recode8Bit(Settings.CodePageFrom, Settings.CodePageTo, byte));
}

}  // namespace

void DecodeByLanguage(Byte byte) {
    const bool utf8 = Settings.KanjiCodeReceive == KanjiCode::Utf8 ||
                      Settings.KanjiCodeReceive == KanjiCode::Utf8Composed;
    switch (Settings.Language) {
        case Language::Japanese: return utf8 ? DecodeUtf8Byte(byte) : DecodeJapaneseByte(byte);
        case Language::AltDbcs: return utf8 ? DecodeUtf8Byte(byte) : DecodeAltDbcsByte(byte);
        case Language::CodePage: return ConvertSingleByteCodePage(byte);
        // Here high bytes, too, are written unconverted unless they are controls.
        default: return ReplayRawByte(byte);
    }
}

}  // namespace velm
