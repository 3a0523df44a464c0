#include "core/engine/selection/selection_copy.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/engine/buffer/character_steps.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/input.h"
#include "core/engine/seam/system.h"
#include "core/engine/selection/selection_state.h"
#include "core/engine/selection/words.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/code_conversion.h"
#include "core/engine/text/glyph_characters.h"

namespace velm {
namespace {

struct CopyStyle {
    bool Box = false;
    bool JoinWrappedLines = false;
    CopyFormat Format = CopyFormat::Plain;
};

// What one line gives to a copy: the cells from Begin up to End.
struct LinePiece {
    int Begin = 0;
    int End = 0;
    bool JoinsAbove = false;
    bool JoinsBelow = false;
};

// A NUL shows as a blank, and would end the text for whoever reads it.
Byte TextAt(const CellPlanes& line, int column) {
    return line.CharacterAt(column) == kNul ? ' ' : line.CharacterAt(column);
}

// A double-width character that did not fit leaves a marked filler in the last column.
bool EndsWithWrapFiller(const CellPlanes& line) {
    return LastColumn() > 0 && line.Has(LastColumn(), CellFlag::LineContinued) &&
           !line.IsWideSecondHalf(LastColumn());
}

LinePiece PieceOfLine(int lineNumber, CellRange range, CopyStyle style) {
    const bool first = lineNumber == range.Start.Line;
    const bool last = lineNumber == range.End.Line;
    const int columns = Display.ScreenColumns;
    LinePiece piece{
        .Begin = first || style.Box ? std::clamp(range.Start.Column, 0, columns) : 0,
        .End = last || style.Box ? std::clamp(range.End.Column, 0, columns) : columns,
        .JoinsAbove = style.JoinWrappedLines && !first && ContinuesLineAbove(lineNumber),
        .JoinsBelow = style.JoinWrappedLines && !last && ContinuesLineAbove(lineNumber + 1),
    };
    if (piece.Begin >= piece.End) return piece;

    const CellPlanes line = LineAt(lineNumber);
    // A character that the left edge cuts is taken on the first line only.
    if (line.IsWideSecondHalf(piece.Begin)) piece.Begin += first ? -1 : 1;
    if (style.JoinWrappedLines && !last && EndsWithWrapFiller(line)) --piece.End;
    if (!piece.JoinsBelow) {
        while (piece.End > piece.Begin && TextAt(line, piece.End - 1) == ' ') --piece.End;
    }
    if (piece.End > piece.Begin && piece.End < columns && line.IsWideFirstHalf(piece.End - 1)) {
        ++piece.End;
    }
    return piece;
}

// A line glyph is copied as the character that it shows, or as "?" where the code page has none.
void AppendShownGlyph(std::string& text, Byte code) {
    const std::optional<CharCode> local = UnicodeToLocal(GlyphShownCharacter(code));
    if (!local) return text.push_back('?');
    if (IsDoubleByte(*local)) text.push_back(static_cast<char>(LeadByteOf(*local)));
    text.push_back(static_cast<char>(TrailByteOf(*local)));
}

void AppendPiece(std::string& text, const CellPlanes& line, LinePiece piece, CopyFormat format) {
    const bool table = format == CopyFormat::Table;
    bool dropTab = !piece.JoinsAbove;
    for (int column = piece.Begin; column < piece.End; ++column) {
        if (line.IsLineGlyph(column)) {
            AppendShownGlyph(text, line.CharacterAt(column));
            dropTab = false;
            continue;
        }
        Byte character = TextAt(line, column);
        if (table && character <= ' ') character = kTab;
        if (character == kTab && dropTab) continue;
        text.push_back(static_cast<char>(character));
        dropTab = table && character == kTab;
    }
}

std::optional<std::string> TextOf(CellRange range, CopyStyle style) try {
    const ScreenBufferLock lock;
    RefreshLocalCodeCache();
    const int lastLine = std::min(range.End.Line, Display.LinesInUse - 1);
    std::string text;
    for (int line = std::max(range.Start.Line, 0); line <= lastLine; ++line) {
        const LinePiece piece = PieceOfLine(line, range, style);
        AppendPiece(text, LineAt(line), piece, style.Format);
        if (line < lastLine && !piece.JoinsBelow) text += "\r\n";
    }
    return text;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

}  // namespace

void CopySelectionToClipboard(CopyFormat format) {
    if (PasteInProgress() || !Modes.SelectionActive) return;
    const bool box = Selection.SelectionBoxMode;
    const std::optional<std::string> text = TextOf(
        OrderedSelection(),
        {.Box = box, .JoinWrappedLines = Settings.LineContinuation && !box, .Format = format});
    if (!text) return SoundBeep();

    const std::size_t size = text->size() + 1;
    if (char* block = BeginCopy(size)) {
        std::memcpy(block, text->c_str(), size);
        FinishCopy();
    }
}

std::optional<std::string> CopyRangeToString(CellPosition start, CellPosition end) {
    if (end < start) return std::nullopt;
    return TextOf({start, end}, {});
}

}  // namespace velm
