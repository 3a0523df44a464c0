/*
 * Copies the page into a block of its own and later puts back the part that fits both sizes,
 * redraws the window and frees the copy. The block doubles as the sign that a copy exists, so a
 * second save leaves the first in place.
 */
#include "core/engine/buffer/saved_screen.h"

#include <algorithm>

#include "core/engine/buffer/cell_block.h"
#include "core/engine/buffer/cell_writing.h"
#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"

namespace velm {
namespace {

CellBlock SavedScreenBlock;

CellPlanes SavedRow(int row) {
    return SavedScreenBlock.Cells() + row * Modes.SavedScreenColumns;
}

}  // namespace

void SaveScreen() {
    if (SavedScreenBlock) return;
    SavedScreenBlock = CellBlock(Display.ScreenColumns * Display.ScreenRows);
    if (!SavedScreenBlock) return;
    Modes.SavedScreenColumns = Display.ScreenColumns;
    Modes.SavedScreenRows = Display.ScreenRows;
    for (int row = 0; row < Display.ScreenRows; ++row) {
        CopyCells(SavedRow(row), RowAt(row), Display.ScreenColumns);
    }
}

void RestoreScreen() {
    if (!SavedScreenBlock) return;
    FlushScreenUpdates();
    const int columns = std::min(Modes.SavedScreenColumns, Display.ScreenColumns);
    const int rows = std::min(Modes.SavedScreenRows, Display.ScreenRows);
    for (int row = 0; row < rows; ++row) {
        // A wide character of the present text may straddle the right edge of the restored part,
        // so it is blanked first.
        EraseSplitWideChar(row, columns);
        CopyLineStart(RowAt(row), SavedRow(row), columns);
    }
    DrawCellRect(WindowCells());
    FreeSavedScreen();
}

void FreeSavedScreen() {
    SavedScreenBlock = {};
}

}  // namespace velm
