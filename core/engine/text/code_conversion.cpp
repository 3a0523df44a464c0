/*
 * Converts characters between JIS, Shift_JIS, EUC, Unicode and the Cyrillic code pages. The
 * Japanese codes convert among themselves by arithmetic, with JIS as the middle form; the rest
 * goes through the run-time locale or lookup tables. Results from Unicode to the local code are
 * kept in a cache that belongs to one locale, so a change of locale empties it before new entries
 * go in.
 */
#include "core/engine/text/code_conversion.h"

#include <algorithm>
#include <string_view>

#include "core/engine/seam/system.h"

namespace velm {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr CharCode kBothHighBits = MakeCharCode(kHighBit, kHighBit);

// Shift_JIS folds two rows of JIS into each lead byte. Its trail bytes skip DEL, and its lead
// bytes skip the half-width katakana.
constexpr CharCode kFirstJis = 0x2121;
constexpr int kRowStep = 0x100;
constexpr int kRowPairStep = 2 * kRowStep;
constexpr int kJisRowLength = 94;
constexpr int kLowRowPairs = 31;
constexpr Byte kFirstLowLead = 0x81;
constexpr Byte kFirstHighLead = 0xE0;
constexpr Byte kFirstTrail = 0x40;
constexpr Byte kSecondRowTrail = 0x9F;

int RowPairToLead(int rowPair) {
    return rowPair < kLowRowPairs ? kFirstLowLead + rowPair
                                  : kFirstHighLead + rowPair - kLowRowPairs;
}

int LeadToRowPair(Byte lead) {
    return lead < kFirstHighLead ? lead - kFirstLowLead : lead - kFirstHighLead + kLowRowPairs;
}

// `offset` counts JIS codes from the start of a pair of rows.
int OffsetToTrail(int offset) {
    // JIS codes step by 0x100 from row to row, so offsets 0 to 93 are the first row and 0x100 to
    // 0x15D the second. The second row fills the trails 0x9F to 0xFC.
    if (offset >= kJisRowLength) return kSecondRowTrail + offset - kRowStep;
    const int trail = kFirstTrail + offset;
    // Offset 62 gives 0x7E, and offset 63 steps over DEL to 0x80.
    return trail < kDel ? trail : trail + 1;
}

int TrailToOffset(Byte trail) {
    if (trail >= kSecondRowTrail) return kRowStep + trail - kSecondRowTrail;
    if (trail < kFirstTrail) return trail - kSecondRowTrail;  // Overflow of the previous lead.
    return trail - kFirstTrail - (trail > kDel ? 1 : 0);
}

std::optional<int> RecodeIndex(CodePage page) {
    // CodePage::None lies just below the first page, so it comes out as -1 and gets no index.
    const int index = static_cast<int>(page) - static_cast<int>(CodePage::Windows1251);
    if (index < 0 || index >= kCodePageCount) return std::nullopt;
    return index;
}

bool IsJapaneseLocale(std::string_view name) {
    return std::ranges::equal(name, std::string_view("JAPANESE"), {}, ToUpperAscii);
}

// The locale that the entries in LocalCodeCache belong to.
std::string CachedLocale;

}  // namespace

std::optional<std::uint16_t> LookupCodePair(std::uint16_t key, std::span<const CodePair> table) {
    const auto found = std::ranges::lower_bound(table, key, {}, &CodePair::Key);
    // The search stops at the first key that is not below the wanted one, which may be a larger
    // key or the end of the table.
    if (found == table.end() || found->Key != key) return std::nullopt;
    return found->Value;
}

Byte Recode8Bit(CodePage from, CodePage to, Byte byte) {
    const auto source = RecodeIndex(from);
    const auto target = RecodeIndex(to);
    if (!HasHighBit(byte) || !source || !target) return byte;
    return CodePageRecodeTable[*source][*target][WithoutHighBit(byte)];
}

CharCode JisToShiftJis(CharCode code) {
    // JIS 0x3021 lies 0xF00 after the first code. That is row pair 7 with offset 0x100, so the
    // lead is 0x88, the trail 0x9F and the result 0x889F.
    const CharCode distance = code - kFirstJis;
    return RowPairToLead(distance / kRowPairStep) * kRowStep +
           OffsetToTrail(distance % kRowPairStep);
}

CharCode ShiftJisToJis(CharCode code) {
    return kFirstJis + LeadToRowPair(LeadByteOf(code)) * kRowPairStep +
           TrailToOffset(TrailByteOf(code));
}

CharCode ShiftJisToEuc(CharCode code) {
    return ShiftJisToJis(code) | kBothHighBits;
}

CharCode EucToShiftJis(CharCode code) {
    // EUC 0xB0A1 becomes JIS 0x3021 and then Shift_JIS 0x889F.
    return JisToShiftJis(code & ~kBothHighBits);
}

std::string EncodeUtf8(char16_t codePoint) {
    constexpr char16_t kFirstOfThreeBytes = 0x800;
    constexpr int kTwoByteLead = 0xC0;
    constexpr int kThreeByteLead = 0xE0;
    constexpr int kPayloadBits = 6;
    const auto continuation = [](int bits) {
        return static_cast<char>(kHighBit | (bits & ((1 << kPayloadBits) - 1)));
    };

    if (codePoint < kHighBit) return {static_cast<char>(codePoint)};
    const int upper = codePoint >> kPayloadBits;
    if (codePoint < kFirstOfThreeBytes) {
        return {static_cast<char>(kTwoByteLead | upper), continuation(codePoint)};
    }
    // For U+20AC `upper` is 0x82, and the bytes are 0xE2, 0x82 and 0xAC.
    return {static_cast<char>(kThreeByteLead | upper >> kPayloadBits), continuation(upper),
            continuation(codePoint)};
}

std::string MultibyteToUtf8(CharCode code, const std::string& locale) {
    SetRuntimeLocale(locale);
    std::optional<char16_t> codePoint = MultibyteToWide(code);
    // The table holds Shift_JIS, so it can stand in for a failed conversion only in the Japanese
    // locale.
    if (!codePoint && IsJapaneseLocale(locale)) {
        codePoint = LookupCodePair(code, ShiftJisToUnicodeTable);
    }
    return EncodeUtf8(codePoint.value_or(kReplacementCharacter));
}

void RefreshLocalCodeCache() {
    if (CachedLocale == Settings.Locale) return;
    CachedLocale = Settings.Locale;
    LocalCodeCache.fill(kLocalCodeUnknown);
}

CharCode CacheLocalCode(char16_t codePoint) {
    // The old locale's entries must go before the first one of the new locale is stored.
    // UnicodeToLocal reads the cache before it gets here, so a hit is not checked against the
    // locale.
    RefreshLocalCodeCache();
    SetRuntimeLocale(Settings.Locale);
    std::optional<CharCode> code = WideToMultibyte(codePoint);
    if (!code && IsJapaneseLocale(Settings.Locale)) {
        code = LookupCodePair(codePoint, UnicodeToShiftJisTable);
    }
    // A failure is stored too, as kNoLocalCode, so the character is not searched for again.
    return LocalCodeCache[codePoint] = code.value_or(kNoLocalCode);
}

std::optional<Byte> FindSpecialGlyph(char16_t codePoint, Flags<GlyphCategory> categories) {
    const auto entry = LookupCodePair(codePoint, SpecialGlyphTable);
    // A table value of 0x0171 would mean category 0x01 and glyph code 0x71.
    if (!entry || !categories.Has(GlyphCategory{LeadByteOf(*entry)})) return std::nullopt;
    return TrailByteOf(*entry);
}

std::optional<int> FindComposition(char16_t base) {
    const auto found = std::ranges::lower_bound(CompositionTable, base, {}, &Composition::Base);
    if (found == CompositionTable.end() || found->Base != base) return std::nullopt;
    return static_cast<int>(found - CompositionTable.begin());
}

// `start` is the index that FindComposition gave for this base. Entries with one base are sorted
// by composed character and not by mark, so the scan tries each of them until the base changes.
std::optional<char16_t> ComposePair(int start, char16_t base, char16_t mark) {
    for (const Composition& entry : std::span(CompositionTable).subspan(start)) {
        if (entry.Base != base) break;
        if (entry.Mark == mark) return entry.Composed;
    }
    return std::nullopt;
}

}  // namespace velm
