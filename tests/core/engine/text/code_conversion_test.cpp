/*
 * Checks the conversions between code pages, Japanese encodings, Unicode, glyphs and composed
 * characters. Known pairs pin down single values, and loops over whole ranges or tables prove that
 * a conversion can be undone. Most calls depend only on their arguments, but UnicodeToLocal also
 * depends on the global settings and a cache.
 */
#include "core/engine/text/code_conversion.h"

#include <gtest/gtest.h>

#include "core/engine/seam/system.h"

namespace velm {
namespace {

TEST(CodeConversion, CyrillicPagesKeepLettersAndLoseNoByte) {
    using enum CodePage;
    EXPECT_EQ(Recode8Bit(Windows1251, Iso8859Part5, 0x80), 0xA2);
    EXPECT_EQ(Recode8Bit(Cp866, Koi8R, 0x80), 0xE1);
    EXPECT_EQ(Recode8Bit(Koi8R, Windows1251, 0xC1), 0xE0);
    EXPECT_EQ(Recode8Bit(Koi8R, Cp866, 0x80), 0xB0) << "the first spare position of each";
    EXPECT_EQ(Recode8Bit(Koi8R, Cp866, 'a'), 'a');
    // With no code page on either side, the byte passes unchanged.
    EXPECT_EQ(Recode8Bit(None, Cp866, 0xC1), 0xC1);
    EXPECT_EQ(Recode8Bit(Koi8R, None, 0xC1), 0xC1);

    // The way there and back must return every upper byte for each pair of pages. Characters that
    // the other page lacks therefore need places of their own, since two bytes sharing one could
    // not both come back.
    const CodePage pages[] = {Windows1251, Koi8R, Cp866, Iso8859Part5};
    for (const CodePage one : pages) {
        for (const CodePage other : pages) {
            for (int byte = 0x80; byte <= 0xFF; ++byte) {
                ASSERT_EQ(Recode8Bit(other, one, Recode8Bit(one, other, byte)), byte);
            }
        }
    }
}

TEST(CodeConversion, JisAndShiftJisAreInverse) {
    // The pairs sit at the seams of Shift_JIS. Trail bytes skip 0x7F, so 0x215F gives 0x817E but
    // 0x2160 gives 0x8180. Two JIS rows share one lead byte, so row 0x22 starts at 0x819F. Lead
    // bytes jump from 0x9F to 0xE0, leaving out the single-byte katakana.
    const std::pair<CharCode, CharCode> known[] = {
        {0x2121, 0x8140}, {0x215F, 0x817E}, {0x2160, 0x8180}, {0x217E, 0x819E}, {0x2221, 0x819F},
        {0x3021, 0x889F}, {0x5E7E, 0x9FFC}, {0x5F21, 0xE040}, {0x7E7E, 0xEFFC},
    };
    for (const auto& [jis, shiftJis] : known) EXPECT_EQ(JisToShiftJis(jis), shiftJis);
    for (Byte row = 0x21; row <= 0x7E; ++row) {
        for (Byte cell = 0x21; cell <= 0x7E; ++cell) {
            const CharCode jis = MakeCharCode(row, cell);
            ASSERT_EQ(ShiftJisToJis(JisToShiftJis(jis)), jis);
            // EUC is the JIS code with the high bit set in both bytes, hence 0x8080.
            ASSERT_EQ(ShiftJisToEuc(EucToShiftJis(jis | 0x8080)), jis | 0x8080);
        }
    }
}

// A converted title can be reported back to the device, where a CR would run it as a command.
TEST(CodeConversion, MalformedEucYieldsNoControlCharacter) {
    // The counter is an int because a 16-bit one would wrap after 0xFFFF and never end the loop.
    for (int euc = 0x8000; euc <= 0xFFFF; ++euc) {
        const CharCode code = EucToShiftJis(euc);
        ASSERT_FALSE(IsC0(LeadByteOf(code)) || IsC0(TrailByteOf(code))) << euc;
    }
}

TEST(CodeConversion, ShiftJisTablesAreInverseApartFromLookalikes) {
    for (const auto& [code, codePoint] : ShiftJisToUnicodeTable) {
        ASSERT_EQ(LookupCodePair(code, ShiftJisToUnicodeTable), codePoint);
        ASSERT_EQ(LookupCodePair(codePoint, UnicodeToShiftJisTable), code);
    }
    // Several of these are lookalikes that end on another character's code: the yen sign goes to
    // 0x5C and the overline to 0x7E.
    const CodePair rows[] = {{0x00A5, 0x5C},   {0x203E, 0x7E},   {0x005C, 0x815F},
                             {0x4E9C, 0x889F}, {0x2B1D, 0x8145}, {0x309A, 0x814B}};
    for (const auto& [codePoint, code] : rows) {
        EXPECT_EQ(LookupCodePair(codePoint, UnicodeToShiftJisTable), code);
    }
    EXPECT_EQ(LookupCodePair(0xFFFF, UnicodeToShiftJisTable), std::nullopt);
}

TEST(CodeConversion, LocalCodesFollowTheSettingsLocale) {
    const auto convert = [](const char* locale, char16_t codePoint) {
        Settings.Locale = locale;
        // Has to follow the change of locale. 中 is asked for under both locales, and an answer
        // kept from "chs" would be 0xD6D0 where Japanese needs 0x9286.
        RefreshLocalCodeCache();
        SetRuntimeLocale("C");  // As the host may do at any time.
        const auto code = UnicodeToLocal(codePoint);
        EXPECT_EQ(UnicodeToLocal(codePoint), code) << "from the cache";
        return code;
    };
    EXPECT_EQ(convert("chs", u'中'), 0xD6D0);
    EXPECT_EQ(convert("Japanese", u'中'), 0x9286);
    EXPECT_EQ(convert("Japanese", 0x2B1D), 0x8145) << "only the table has it";
    EXPECT_EQ(convert("chs", 0x2B1D), std::nullopt);
}

TEST(CodeConversion, MultibyteBecomesUtf8) {
    EXPECT_EQ(MultibyteToUtf8('A', "chs"), "A");
    EXPECT_EQ(MultibyteToUtf8(0xE0, "russian"), "\u0430");
    EXPECT_EQ(MultibyteToUtf8(0xD6D0, "chs"), "中");
    // 0xFF is no character in this locale and becomes the replacement character, not an empty
    // string.
    EXPECT_EQ(MultibyteToUtf8(0xFF, "chs"), "\uFFFD");
}

TEST(CodeConversion, SpecialGlyphsAreFoundByCategory) {
    using enum GlyphCategory;
    EXPECT_EQ(FindSpecialGlyph(u'─', {BoxDrawing}), 'q');
    // The double-line crossing has no glyph of its own and shares the single-line one.
    EXPECT_EQ(FindSpecialGlyph(u'╬', {BoxDrawing, Dots}), 'n');
    EXPECT_EQ(FindSpecialGlyph(u'▒', {ShadesAndBullets}), 'a');
    EXPECT_EQ(FindSpecialGlyph(0x00B7, {Dots}), '~');
    EXPECT_EQ(FindSpecialGlyph(0x00B7, {BoxDrawing, ShadesAndBullets}), std::nullopt);
    // A diagonal is a box-drawing character too, but no glyph exists for it.
    EXPECT_EQ(FindSpecialGlyph(u'╱', {BoxDrawing}), std::nullopt);
}

TEST(CodeConversion, EveryCompositionIsFoundFromItsBase) {
    // Keeps two failures apart: -1 when no composition starts with the base, and 0 when the base
    // is known but does not combine with this mark.
    const auto compose = [](char16_t base, char16_t mark) {
        const auto start = FindComposition(base);
        return start ? ComposePair(*start, base, mark).value_or(0) : -1;
    };
    for (const auto& [composed, base, mark] : CompositionTable) {
        ASSERT_EQ(compose(base, mark), composed);
    }
    EXPECT_EQ(compose('A', 0x0300), 0x00C0);
    EXPECT_EQ(compose(0x30EF, 0x3099), 0x30F7);
    EXPECT_EQ(compose(0x00A8, 0x030D), 0x0385);
    EXPECT_EQ(compose(0x30CE, 0x3099), -1) << "no base";
    // The search starts at the entries of the base and must stop where they end, or it would
    // accept a mark that belongs to the base after it.
    EXPECT_EQ(compose(0x30C8, 0x309A), 0) << "the mark of the next base";
}

}  // namespace
}  // namespace velm
