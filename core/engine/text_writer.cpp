/*
 * Writes characters at the cursor, choosing between text, line glyphs and double-width cells. A
 * character that reaches the line's end leaves the cursor in place and sets WrapPending; the next
 * one wraps before it is stored. While the printer controller is on, nothing is written and the
 * cursor stays.
 */
#include "core/engine/text_writer.h"

#include "core/engine/cell_writing.h"
#include "core/engine/code_conversion.h"
#include "core/engine/cursor.h"
#include "core/engine/format_effectors.h"
#include "core/engine/parser_state.h"
#include "core/engine/redraw.h"

namespace velm {
namespace {

constexpr Byte kFirstGlyph = '`';

// Gives the attribute of the first character after the wrap.
CellAttribute Wrap() {
    WrapLine();
    return Parser.CurrentAttribute.With(CellFlag::LineContinued, Settings.LineContinuation);
}

// The pending run is drawn before the flag changes, so that one run never mixes glyphs and text.
void SetGlyphRun(bool glyphs) {
    if (glyphs != Parser.GlyphRunOn) [[unlikely]] {
        DrawPendingRun();
        Parser.GlyphRunOn = glyphs;
    }
}

// With a last column of 79, a single-width character at 78 moves the cursor to 79, while one at 79
// sets the pending wrap if AutoWrap is on.
void MovePastCharacter(int width) {
    if (Display.CursorColumn + width <= LastColumn()) [[likely]] {
        AdvanceCursor(width);
    } else {
        DrawPendingRun();
        Modes.WrapPending = Parser.AutoWrap;
    }
}

template <bool IsGlyph>
inline void PutOneCell(Byte character) {
    if (Parser.PrinterControllerOn) return;
    CellAttribute attribute = Modes.WrapPending ? Wrap() : Parser.CurrentAttribute;
    if (IsGlyph) attribute.Bits.Set(CellFlag::SpecialGlyph);
    SetGlyphRun(IsGlyph);
    WriteCell(character, attribute, Parser.InsertMode);
    MovePastCharacter(1);
}

[[gnu::noinline]] void PutGlyphChar(Byte code) {
    PutOneCell<true>(code);
}

bool IsSpecialGraphic(Byte character) {
    const CharacterSetState& sets = Parser.Sets;
    const GraphicSet invoked = HasHighBit(character) ? sets.GR : sets.GL;
    // A pending single shift overrides both GL and GR, whatever the high bit says.
    const GraphicSet set = Parser.SingleShiftPending ? Parser.SingleShiftSet : invoked;
    // The set comes first: it rarely changes, while the test of the character is a coin toss.
    if (sets.Designated[set] != CharacterSet::SpecialGraphics) [[likely]] {
        return false;
    }
    return WithoutHighBit(character) >= kFirstGlyph;
}

}  // namespace

void PutTextChar(Byte character) {
    if (IsSpecialGraphic(character)) return PutGlyphChar(WithoutHighBit(character));
    PutOneCell<false>(character);
}

void PutDoubleByteChar(CharCode code) {
    if (Parser.PrinterControllerOn) return;
    CellAttribute attribute = Parser.CurrentAttribute;
    if (Modes.WrapPending) {
        attribute = Wrap();
    } else if (Display.CursorColumn == LastColumn()) {
        // A double-width character cannot start in the last column: without AutoWrap it is
        // dropped, otherwise it goes to the next line, with a blank filling the gap if
        // LineContinuation is set.
        if (!Parser.AutoWrap) return;
        if (Settings.LineContinuation) {
            WriteCell(' ', attribute, false);
            DrawPendingRun();
        }
        attribute = Wrap();
    }
    SetGlyphRun(false);
    WriteWideCell(code, attribute, Parser.InsertMode);
    MovePastCharacter(2);
}

void PutCodePoint(char16_t codePoint) {
    // Glyphs are looked up before the conversion, so a line character is drawn even if the code
    // page lacks it.
    if (Settings.SpecialGlyphCategories != Flags<GlyphCategory>{}) {
        const auto glyph = FindSpecialGlyph(codePoint, Settings.SpecialGlyphCategories);
        if (glyph) return PutGlyphChar(*glyph);
    }
    const std::optional<CharCode> code = UnicodeToLocal(codePoint);
    if (!code) return PutUnknownChar();
    if (IsDoubleByte(*code)) return PutDoubleByteChar(*code);
    PutTextChar(TrailByteOf(*code));
}

void PutUnknownChar() {
    // '?' lies below kFirstGlyph, so it stays text even when special graphics are invoked.
    PutTextChar('?');
    if (Settings.QuestionMarkTwice) PutTextChar('?');
}

}  // namespace velm
