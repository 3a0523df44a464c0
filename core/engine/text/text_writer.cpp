#include "core/engine/text/text_writer.h"

#include "core/engine/buffer/cell_writing.h"
#include "core/engine/buffer/cursor.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/commands/format_effectors.h"
#include "core/engine/parser_state.h"
#include "core/engine/text/code_conversion.h"

namespace velm {
namespace {

void SetGlyphRun(bool glyphs) {
    if (glyphs != Parser.GlyphRunOn) DrawPendingRun();
    Parser.GlyphRunOn = glyphs;
}

bool FitsBeforeLastColumn(int width) {
    return Display.CursorColumn + width <= LastColumn();
}

void MovePastCharacter(int width) {
    if (FitsBeforeLastColumn(width)) return AdvanceCursor(width);
    DrawPendingRun();
    Modes.WrapPending = Parser.AutoWrap;
}

// The common case, which makes no call: text in the middle of a line, with no mode in the way.
[[gnu::always_inline]] inline bool TryPlainText(CharCode code, int width) {
    if (Parser.PrinterControllerOn || Parser.InsertMode || Parser.GlyphRunOn || Modes.WrapPending ||
        !FitsBeforeLastColumn(width) || !IsPlainOverwrite(width)) [[unlikely]] {
        return false;
    }
    JoinPendingRun(width);
    StoreCharacter(code, width, Parser.CurrentAttribute);
    AdvanceCursor(width);
    return true;
}

[[gnu::noinline]] void PutOneCell(Byte character, bool isGlyph) {
    if (Parser.PrinterControllerOn) return;
    if (Modes.WrapPending) WrapLine();
    SetGlyphRun(isGlyph);
    WriteCell(character, Parser.CurrentAttribute.With(CellFlag::SpecialGlyph, isGlyph),
              Parser.InsertMode);
    MovePastCharacter(1);
}

// The mark tells a copy that this blank, where a double-width character did not fit, is no text.
void PutWrapFiller() {
    WriteCell(' ', Parser.CurrentAttribute.With(CellFlag::LineContinued), false);
    DrawPendingRun();
}

[[gnu::noinline]] void PutTwoCells(CharCode code) {
    if (Parser.PrinterControllerOn) return;
    if (Modes.WrapPending) {
        WrapLine();
    } else if (Display.CursorColumn == LastColumn()) {
        if (!Parser.AutoWrap) return;
        if (Settings.LineContinuation) PutWrapFiller();
        WrapLine();
    }
    SetGlyphRun(false);
    WriteWideCell(code, Parser.CurrentAttribute, Parser.InsertMode);
    MovePastCharacter(2);
}

void PutGlyphChar(Byte code) {
    PutOneCell(code, true);
}

bool IsSpecialGraphic(Byte character) {
    const CharacterSetState& sets = Parser.Sets;
    const GraphicSet invoked = HasHighBit(character) ? sets.GR : sets.GL;
    const GraphicSet set = Parser.SingleShiftPending ? Parser.SingleShiftSet : invoked;
    // The set comes first: it rarely changes, while the test of the character is a coin toss.
    if (sets.Designated[set] != CharacterSet::SpecialGraphics) [[likely]] {
        return false;
    }
    return WithoutHighBit(character) >= kFirstGlyph;
}

// False when the character has no line glyph.
[[gnu::noinline]] bool PutLineGlyphFor(char16_t codePoint) {
    const auto glyph = FindSpecialGlyph(codePoint, Settings.SpecialGlyphCategories);
    if (glyph) PutGlyphChar(*glyph);
    return glyph.has_value();
}

[[gnu::always_inline]] inline void WriteCodePoint(char16_t codePoint) {
    if (MayHaveSpecialGlyph(codePoint) && PutLineGlyphFor(codePoint)) return;
    const std::optional<CharCode> code = UnicodeToLocal(codePoint);
    if (!code) return PutUnknownChar();
    if (IsDoubleByte(*code)) return PutDoubleByteChar(*code);
    PutTextChar(TrailByteOf(*code));
}

// A single shift applies to the character, and then ends.
[[gnu::noinline]] void PutShiftedCodePoint(char16_t codePoint) {
    WriteCodePoint(codePoint);
    Parser.SingleShiftPending = false;
}

}  // namespace

void PutTextChar(Byte character) {
    if (IsSpecialGraphic(character)) return PutGlyphChar(WithoutHighBit(character));
    if (!TryPlainText(character, 1)) PutOneCell(character, false);
}

void PutDoubleByteChar(CharCode code) {
    if (!TryPlainText(code, 2)) PutTwoCells(code);
}

// Apart, so that the common case hands the character on with nothing left to do afterwards.
void PutCodePoint(char16_t codePoint) {
    if (Parser.SingleShiftPending) [[unlikely]]
        return PutShiftedCodePoint(codePoint);
    WriteCodePoint(codePoint);
}

void PutUnknownChar() {
    PutTextChar('?');
    if (Settings.QuestionMarkTwice) PutTextChar('?');
    Parser.SingleShiftPending = false;
}

}  // namespace velm
