/*
 * Creates the GDI fonts that cells are drawn with and hands them out. CreateTerminalFonts works in
 * a fixed order: the text font is measured to give Display.CellWidth and CellHeight, and the other
 * fonts are then sized from that cell. The results stay in one file-wide set, which the lookup
 * functions read without creating anything. Bold styles exist only if the settings asked for them
 * at creation, so the fonts must be created anew after bold is switched on.
 */
#include "core/display/fonts.h"

#include <algorithm>
#include <array>

#include "core/engine/display_state.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/terminal_settings.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr int kFontPoints = 10;
constexpr int kPointsPerInch = 72;
constexpr const char* kSpecialGlyphFace = "Mirel Special";
// The system's own substitute for a missing face may well be proportional or twice as wide.
constexpr std::array kSubstituteFaces = {"Consolas", "DejaVu Sans Mono", "Courier New"};

// Wine's own choice has only outlines, and drops strokes at this size. This one has bitmaps.
constexpr const char* kSharpChineseFace = "WenQuanYi Zen Hei Sharp";

// One face at one size, in its styles.
class FontFamily {
public:
    FontFamily() = default;
    // The underlined styles are `underlineRoom` pixels lower.
    explicit FontFamily(LOGFONTA font, int underlineRoom = 0) {
        const LONG height = font.lfHeight;
        for (const bool bold : {false, true}) {
            // The bold slots then stay null. IsShownBold tests the same flag, so the lookups do
            // not ask for them.
            if (bold && !Settings.FontFlags.Has(FontFlag::BoldFonts)) break;
            for (const bool underlined : {false, true}) {
                font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
                font.lfUnderline = underlined;
                font.lfHeight = underlined ? height - underlineRoom : height;
                styles_[bold][underlined].reset(CreateFontIndirectA(&font));
            }
        }
    }

    HFONT Get(bool bold = false, bool underlined = false) const {
        return styles_[bold][underlined].get();
    }

private:
    std::array<std::array<UniqueFont, 2>, 2> styles_;
};

struct FontSet {
    FontFamily Text;
    FontFamily Special;  // Empty when the face is not installed.
    FontFamily Wide;
    POINT WideOffset{};
    // Null when the special-glyph face is installed, for only the hand-drawn control-character
    // names use it.
    UniqueFont Small;
    // CellDxArray gives out this array's address, so a run drawn with it may have at most
    // kMaxColumns characters.
    std::array<int, kMaxColumns> Advances{};
    UINT CodePage = CP_ACP;
};

FontSet TerminalFonts;

// Cuts a name to 31 characters, since LF_FACESIZE counts the terminating zero.
void SetFace(LOGFONTA& font, const char* face) {
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
}

int CALLBACK NoteFontFound(const LOGFONTA* /*font*/, const TEXTMETRICA* /*metrics*/, DWORD /*type*/,
                           LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one match is enough.
    return 0;
}

bool IsInstalled(HDC dc, const char* face) {
    LOGFONTA query{};
    // Finds the face whichever character sets it supports.
    query.lfCharSet = DEFAULT_CHARSET;
    SetFace(query, face);
    bool found = false;
    EnumFontFamiliesExA(dc, &query, NoteFontFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// Tries the configured face, then the substitutes in order. If none is installed it returns the
// configured name after all, which leaves the choice to the system's font mapper.
const char* ChooseTextFace(HDC dc) {
    const char* wanted = Settings.FontFace.c_str();
    if (IsInstalled(dc, wanted)) return wanted;
    for (const char* face : kSubstituteFaces) {
        if (IsInstalled(dc, face)) return face;
    }
    return wanted;
}

LOGFONTA BuildDefaultFont(HDC dc) {
    LOGFONTA font{};
    // A negative height asks for the size of the characters without their internal leading. Ten
    // points at 96 pixels per inch give 10 * 96 / 72, rounded to 13, so the height is -13.
    font.lfHeight = -MulDiv(kFontPoints, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
    font.lfWidth = Settings.FontWidth;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = static_cast<BYTE>(Settings.FontCharSet);
    font.lfOutPrecision = OUT_CHARACTER_PRECIS;
    font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = FIXED_PITCH;
    SetFace(font, ChooseTextFace(dc));
    return font;
}

TEXTMETRICA MetricsOf(HDC dc, HFONT font) {
    const ScopedSelection selection(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return metrics;
}

// The default character set means Western text to Windows, but the cells hold ANSI text.
CHARSETINFO TextCharacterSet(BYTE fontCharSet) {
    // TranslateCharsetInfo takes a character set or code page as a number in its pointer
    // parameter, hence the cast.
    const auto translate = [](UINT_PTR source, DWORD kind, CHARSETINFO& info) {
        return TranslateCharsetInfo(reinterpret_cast<DWORD*>(source), &info, kind) != FALSE;
    };
    CHARSETINFO info{};
    // A character set that is ANSI_CHARSET or cannot be translated gives way to the system's ANSI
    // code page, and if that fails too, to the defaults.
    if (fontCharSet != ANSI_CHARSET && translate(fontCharSet, TCI_SRCCHARSET, info)) return info;
    if (translate(GetACP(), TCI_SRCCODEPAGE, info)) return info;
    return {DEFAULT_CHARSET, CP_ACP, {}};
}

void CreateTextFonts(HDC dc, const LOGFONTA& font) {
    TerminalFonts.Text = FontFamily(font);
    const TEXTMETRICA metrics = MetricsOf(dc, TerminalFonts.Text.Get());
    // At least one pixel, because other code divides by the cell's size.
    Display.CellWidth = std::max<int>(metrics.tmAveCharWidth + Settings.CellExtraWidth, 1);
    Display.CellHeight = std::max<int>(metrics.tmHeight + Settings.CellExtraHeight, 1);
    TerminalFonts.Advances.fill(Display.CellWidth);
}

void CreateWideFonts(HDC dc, LOGFONTA font) {
    const CHARSETINFO characterSet = TextCharacterSet(font.lfCharSet);
    // The room for a wide character is two cells less one extra width, and one cell less the extra
    // height. With cells of 10 by 16 and no extras, that is 20 by 16. The smaller side, 16,
    // becomes the font's size, so that a square character fits both ways.
    const int roomWidth = 2 * Display.CellWidth - Settings.CellExtraWidth;
    const int roomHeight = Display.CellHeight - Settings.CellExtraHeight;
    const int side = std::min(roomWidth, roomHeight);
    font.lfHeight = -side;
    font.lfWidth = 0;
    font.lfCharSet = characterSet.ciCharset;
    if (font.lfCharSet == GB2312_CHARSET && IsInstalled(dc, kSharpChineseFace)) {
        SetFace(font, kSharpChineseFace);
    }
    TerminalFonts.CodePage = characterSet.ciACP;
    TerminalFonts.Wide = FontFamily(font);

    const int height = MetricsOf(dc, TerminalFonts.Wide.Get()).tmHeight;
    // Half of what is left over goes before the character. In a room of 20 by 16 with side 16 and
    // a font height of 18, the offset is 2 across and -1 down; a font taller than its room starts
    // above it.
    TerminalFonts.WideOffset = {(roomWidth - side) / 2, (roomHeight - height) / 2};
}

void CreateSpecialFonts(LOGFONTA font) {
    // A positive height includes the internal leading, so the glyphs span the whole cell. The
    // underlined style is one pixel less high: 15 for a cell of 16.
    font.lfHeight = Display.CellHeight;
    font.lfWidth = Display.CellWidth + 1;
    font.lfCharSet = SYMBOL_CHARSET;
    SetFace(font, kSpecialGlyphFace);
    constexpr int kUnderlineRoom = 1;
    TerminalFonts.Special = FontFamily(font, kUnderlineRoom);
}

void CreateSmallFont(LOGFONTA font) {
    // Half the cell's height, with an odd height rounded up: both 15 and 16 give -8.
    font.lfHeight = -(Display.CellHeight + 1) / 2;
    font.lfWidth = 0;
    TerminalFonts.Small.reset(CreateFontIndirectA(&font));
}

}  // namespace

void CreateTerminalFonts() {
    // The old fonts go first, and with them the device context that may still have one selected.
    DeleteTerminalFonts();
    const ClientDC dc(Display.TerminalHwnd);
    const LOGFONTA font = BuildDefaultFont(dc.get());
    CreateTextFonts(dc.get(), font);
    CreateWideFonts(dc.get(), font);
    // Exactly one of the two is made. Without the special fonts, HasSpecialGlyphFace is false and
    // the glyphs are drawn by hand.
    if (IsInstalled(dc.get(), kSpecialGlyphFace)) {
        CreateSpecialFonts(font);
    } else {
        CreateSmallFont(font);
    }
}

void DeleteTerminalFonts() {
    ReleaseDrawDC();  // A font that is selected into it could not be deleted.
    TerminalFonts = {};
}

HFONT FontFor(CellAttribute attribute) {
    const Flags<CellFlag> bits = attribute.Bits;
    const bool special = bits.Has(CellFlag::SpecialGlyph) && HasSpecialGlyphFace();
    const bool underlined =
        bits.Has(CellFlag::Underline) ||
        (bits.Has(CellFlag::Url) && Settings.FontFlags.Has(FontFlag::UnderlineUrls));
    const FontFamily& family = special ? TerminalFonts.Special : TerminalFonts.Text;
    // The bold style is chosen by the same test that decided whether it was created.
    return family.Get(IsShownBold(attribute), underlined);
}

bool HasSpecialGlyphFace() {
    return TerminalFonts.Special.Get() != nullptr;
}

bool IsShownBold(CellAttribute attribute) {
    return attribute.Bits.Has(CellFlag::Bold) && Settings.FontFlags.Has(FontFlag::BoldFonts);
}

// Has no underline of its own: the blanks drawn beneath a wide character carry it.
HFONT WideFontFor(CellAttribute attribute) {
    return TerminalFonts.Wide.Get(IsShownBold(attribute));
}

POINT WideFontOffset() {
    return TerminalFonts.WideOffset;
}

HFONT SmallFont() {
    return TerminalFonts.Small.get();
}

const int* CellDxArray() {
    return TerminalFonts.Advances.data();
}

UINT TextCodePage() {
    return TerminalFonts.CodePage;
}

}  // namespace velm
