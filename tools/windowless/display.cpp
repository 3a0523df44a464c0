// The display's side of the seam: the origin is kept, and nothing is drawn.
#include <algorithm>

#include "core/engine/seam/caret.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/seam/window.h"
#include "tools/windowless/windowless.h"

namespace velm {

void BeginOutputBatch() {
    Display.RepaintPending = !Windowless.RecordsDrawing;
}
void EndOutputBatch() {
    Display.RepaintPending = false;
}
void AcquireDrawDC() {}
void ReleaseDrawDC() {}

std::optional<PixelPoint> MapCellForDrawing(int column, int line) {
    if (line < WindowCells().Top || line > WindowCells().Bottom) return std::nullopt;
    return CellToPixel(column, line);
}

void SelectCellColors(CellAttribute /*attribute*/, bool /*selected*/) {}

int DrawTextRun(const CellPlanes& line, int column, int count, PixelPoint at) {
    if (Windowless.RecordsDrawing) {
        const CellHit cell = PixelToCell(at.X, at.Y);
        const Byte* text = line.Text() + column;
        Windowless.DrawnRuns.push_back({{cell.Column, cell.Line}, {text, text + count}});
    }
    return at.X + count * Display.CellWidth;
}

void EraseCellsOnScreen(int /*column*/, int /*count*/) {}
void EraseAboveOnScreen(int /*topLine*/) {}
void EraseBelowOnScreen(int /*bottomLine*/) {}
void SetBlankAttribute(CellAttribute /*attribute*/) {}
void RefreshEraseBrush() {}
void InvalidateLine(int /*line*/) {}
void InvalidateClient(bool /*erase*/) {}
void UpdateWindowNow(Urgency /*urgency*/) {}

void SetPaletteColor(int index, Color color) {
    if (index >= 0 && index < kPaletteSize) Display.ColorPalette[index] = color;
}

void ApplyPendingScroll() {
    const int lastX = Display.ScreenColumns - Display.WindowColumns;
    const int lastY = Display.ScreenRows - Display.WindowLines;
    Display.NewOriginX = std::min(std::max(Display.NewOriginX, 0), lastX);
    Display.NewOriginY = std::min(std::max(Display.NewOriginY, -Display.PageStart), lastY);
    Display.WindowOriginX = Display.NewOriginX;
    Display.WindowOriginY = Display.NewOriginY;
}

void AddScrolledLines(int /*count*/) {
    ApplyPendingScroll();
}
void AccumulateRegionScroll(int /*top*/, int /*bottom*/, int /*count*/) {
    ApplyPendingScroll();
}
bool ScrollLinesDownOnScreen(int /*count*/, int /*bottom*/) {
    return false;
}
bool ScrollLinesUpOnScreen(int /*count*/, int /*bottom*/) {
    return false;
}

void SetWindowCells(int columns, int lines) {
    Display.WindowColumns = columns;
    Display.WindowLines = lines;
    Display.ClientWidth = columns * Display.CellWidth;
    Display.ClientHeight = lines * Display.CellHeight;
    ApplyPendingScroll();
}

void ResetWindowOrigin() {
    ForgetWindowOrigin();
    ApplyPendingScroll();
}

void RepaintAllAndScrollBars() {
    if (Display.ScreenRows < Display.WindowLines) {
        SetWindowCells(Display.ScreenColumns, Display.ScreenRows);
    }
}

bool IsCaretShown() {
    return false;
}
void HideTerminalCaret() {}
void ShowTerminalCaret() {}
void RecreateCaret() {}
void InvalidateCursorCell(bool /*always*/) {}

void DoWindowShowOperation(ShowOperation operation) {
    Windowless.ShowOperations.push_back(operation);
}
void MoveTerminalWindow(int x, int y) {
    Windowless.WindowPosition = {x, y};
}
void SetWindowSizePixels(Extent size) {
    Windowless.WindowSize = size;
}
PixelPoint GetWindowPosition() {
    return Windowless.WindowPosition;
}
Extent GetWindowSizePixels() {
    return Windowless.WindowSize;
}
Extent GetWorkAreaCells() {
    return Windowless.WorkAreaCells;
}
bool IsTerminalIconic() {
    return Windowless.Iconic;
}
void SetTerminalWindowText(const std::string& title) {
    Windowless.Title = title;
}
void ReportConnectionLost() {
    ++Windowless.LostLinkReports;
}

}  // namespace velm
