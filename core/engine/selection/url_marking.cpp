#include "core/engine/selection/url_marking.h"

#include <string_view>

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/selection/url_syntax.h"

namespace velm {
namespace {

// Column 0 goes on from the last cell of the line above, the cell before it in the storage, where
// the text wrapped.
bool FollowsUrlCell(int column) {
    const int cell = Buffer.CurrentLineOffset + column;
    return cell > 0 && FollowsCellBefore(cell) && Buffer.Cells.Has(cell - 1, CellFlag::Url);
}

bool HoldsUrlCharacter(const CellPlanes& line, int column) {
    return IsUrlCharacter(line.CharacterAt(column)) && !line.IsLineGlyph(column);
}

bool HoldUrlCharacters(const CellPlanes& line, int first, int last) {
    for (int column = first; column <= last; ++column) {
        if (!HoldsUrlCharacter(line, column)) return false;
    }
    return true;
}

void MarkSchemeEndingAt(int column) {
    const CellPlanes& line = Buffer.CurrentLine;
    const std::string_view text(reinterpret_cast<const char*>(line.Text()), column + 1);
    if (!text.ends_with(kSchemeSeparator)) return;

    for (const std::string_view scheme : kUrlSchemes) {
        if (!text.ends_with(scheme)) continue;
        const int first = static_cast<int>(text.size() - scheme.size());
        if (!HoldUrlCharacters(line, first, column)) continue;
        for (int cell = first; cell <= column; ++cell) line.SetFlag(cell, CellFlag::Url);
        break;
    }
    // The scheme may already stand on the screen as plain text.
    InvalidateLine(Display.CursorLine);
}

}  // namespace

bool FollowsCellBefore(int cell) {
    return cell % Display.ScreenColumns != 0 || Buffer.Cells.Has(cell, CellFlag::LineContinued);
}

void MarkUrl(int column) {
    if (column > LastColumn()) return;
    if (FollowsUrlCell(column) && HoldsUrlCharacter(Buffer.CurrentLine, column)) {
        Buffer.CurrentLine.SetFlag(column, CellFlag::Url);
    } else {
        MarkSchemeEndingAt(column);
    }
}

}  // namespace velm
