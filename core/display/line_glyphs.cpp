/*
 * Draws the special graphics from plain rectangles and small letters. A table indexed by character
 * code says for each glyph whether a text font shows it, which arms its lines have, which two
 * letters name it, or whether it is the diamond. GlyphCharacter and DrawGlyphShape read the same
 * entry and complement each other: a glyph that gets a character has no shape, and one with a
 * shape gets a blank. A caller can therefore draw the text first and the shapes over it for a
 * whole run.
 */
#include "core/display/line_glyphs.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/display/fonts.h"
#include "core/engine/flags.h"
#include "core/engine/text/glyph_characters.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// Separate bits, so that a glyph can combine several arms.
enum class Arm { Left = 1, Right = 2, Up = 4, Down = 8 };

// Horizontal lines come at five heights.
enum Level { kTop, kHigh, kMiddle, kLow, kBottom };

// A glyph with all defaults has no arms, so nothing is drawn for it.
struct Glyph {
    bool AsText = false;  // A text font shows its character.
    Flags<Arm> Arms{};
    Level Height = kMiddle;
    const char* Letters = nullptr;  // The two that name a control character.
    bool Diamond = false;
};

// Entries follow the character codes without gaps, starting at kFirstGlyph; one added or removed
// in the middle would shift all after it.
constexpr auto kGlyphs = [] {
    using enum Arm;
    return std::to_array<Glyph>({
        {.Diamond = true},                           // `
        {.AsText = true},                            // a ▒
        {.Letters = "HT"},                           // b
        {.Letters = "FF"},                           // c
        {.Letters = "CR"},                           // d
        {.Letters = "LF"},                           // e
        {.AsText = true},                            // f °
        {.AsText = true},                            // g ±
        {.Letters = "NL"},                           // h
        {.Letters = "VT"},                           // i
        {.Arms = {Left, Up}},                        // j
        {.Arms = {Left, Down}},                      // k
        {.Arms = {Right, Down}},                     // l
        {.Arms = {Right, Up}},                       // m
        {.Arms = {Left, Right, Up, Down}},           // n
        {.Arms = {Left, Right}, .Height = kTop},     // o
        {.Arms = {Left, Right}, .Height = kHigh},    // p
        {.Arms = {Left, Right}},                     // q
        {.Arms = {Left, Right}, .Height = kLow},     // r
        {.Arms = {Left, Right}, .Height = kBottom},  // s
        {.Arms = {Right, Up, Down}},                 // t
        {.Arms = {Left, Up, Down}},                  // u
        {.Arms = {Left, Right, Up}},                 // v
        {.Arms = {Left, Right, Down}},               // w
        {.Arms = {Up, Down}},                        // x
        {.AsText = true},                            // y ≤
        {.AsText = true},                            // z ≥
        {.AsText = true},                            // { π
        {.AsText = true},                            // | ≠
        {.AsText = true},                            // } £
        {.AsText = true},                            // ~ ·
    });
}();

// A line is one pixel thick for each so many of the cell's width.
constexpr int kCellWidthPerLinePixel = 8;

Glyph GlyphOf(Byte code) {
    // A code below the first glyph gives a negative difference, which becomes a huge unsigned
    // index. The one comparison thus rejects codes on both sides of the table.
    const auto index = static_cast<std::size_t>(code - kFirstGlyph);
    return index < kGlyphs.size() ? kGlyphs[index] : Glyph{};
}

void DrawLines(HDC dc, const Glyph& glyph, const RECT& cell, bool bold) {
    // A cell 8 pixels wide has lines of 1 pixel, one of 16 has 2, and bold adds 1.
    const int thickness = std::max(WidthOf(cell) / kCellWidthPerLinePixel, 1) + (bold ? 1 : 0);
    const LONG x = cell.left + (WidthOf(cell) - thickness) / 2;
    // Spreads the five levels from the top edge to the bottom. In a cell 16 high with lines of 1
    // pixel they start at rows 0, 3, 7, 11 and 15.
    const LONG y = cell.top + (HeightOf(cell) - thickness) * glyph.Height / kBottom;
    const RECT joint{x, y, x + thickness, y + thickness};
    const auto draw = [&](Arm arm, const RECT& line) {
        if (glyph.Arms.Has(arm)) FillSolid(dc, line, GetTextColor(dc));
    };
    // Each arm covers the joint as well, so that corners are filled and no gap is left where arms
    // meet.
    draw(Arm::Left, {cell.left, joint.top, joint.right, joint.bottom});
    draw(Arm::Right, {joint.left, joint.top, cell.right, joint.bottom});
    draw(Arm::Up, {joint.left, cell.top, joint.right, joint.bottom});
    draw(Arm::Down, {joint.left, joint.top, joint.right, cell.bottom});
}

void DrawDiamond(HDC dc, const RECT& cell) {
    // A cell of 8 by 16 has radius 3: seven rows, 1, 3, 5, 7, 5, 3 and 1 pixels wide.
    const int radius = (std::min(WidthOf(cell), HeightOf(cell)) - 1) / 2;
    const LONG x = cell.left + (WidthOf(cell) - 1) / 2;
    const LONG y = cell.top + (HeightOf(cell) - 1) / 2;
    for (int row = -radius; row <= radius; ++row) {
        const int reach = radius - std::abs(row);
        FillSolid(dc, {x - reach, y + row, x + reach + 1, y + row + 1}, GetTextColor(dc));
    }
}

// One in the top-left corner, the other in the bottom-right.
void DrawLetters(HDC dc, const char* letters, RECT cell) {
    const ScopedSelection font(dc, SmallFont());
    DrawTextA(dc, letters, 1, &cell, DT_SINGLELINE);
    // DT_BOTTOM works only together with DT_SINGLELINE.
    DrawTextA(dc, letters + 1, 1, &cell, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
}

}  // namespace

wchar_t GlyphCharacter(Byte code) {
    return GlyphOf(code).AsText ? static_cast<wchar_t>(GlyphShownCharacter(code)) : L' ';
}

void DrawGlyphShape(HDC dc, Byte code, const RECT& cell, bool bold) {
    const Glyph glyph = GlyphOf(code);
    if (glyph.Diamond) {
        DrawDiamond(dc, cell);
    } else if (glyph.Letters) {
        DrawLetters(dc, glyph.Letters, cell);
    } else {
        // A glyph that is shown as text arrives here without arms, so nothing is drawn.
        DrawLines(dc, glyph, cell, bold);
    }
}

}  // namespace velm
