/*
 * Keeps one device context for drawing cells and remembers what it is set up for, so runs of like
 * cells cost no new setup. The context is either acquired from the window or lent by a paint
 * cycle; Adopt and Detach bracket its use in both cases.
 */
#include "core/display/draw_context.h"

#include <utility>

#include "core/display/fonts.h"
#include "core/engine/replies/cell_colors.h"

namespace velm {
namespace {

void SetUpFor(CellAttribute attribute, bool selected) {
    const CellColors colors = ChooseCellColors(attribute, selected);
    HFONT font = FontFor(attribute);
    // Stores the new font and compares the old one in a single step. A fresh context has none
    // remembered, so its first font is selected.
    if (std::exchange(Drawing.CachedFont, font) != font) SelectObject(Drawing.DrawDC, font);
    SetTextColor(Drawing.DrawDC, colors.Text);
    SetBkColor(Drawing.DrawDC, colors.Background);
    Drawing.CachedCellAttribute = attribute;
    Drawing.CachedSelectedFlag = selected;
    Drawing.DrawReversed = colors.Reversed;
}

void Adopt(HDC dc) {
    Drawing.DrawDC = dc;
    Drawing.DrawDCSavedFont = GetCurrentObject(dc, OBJ_FONT);
}

HDC Detach() {
    HDC dc = Drawing.DrawDC;
    // The original font goes back before the state is cleared, as the clearing forgets it.
    SelectObject(dc, Drawing.DrawDCSavedFont);
    Drawing = {};
    return dc;
}

}  // namespace

void AcquireDrawDC() {
    if (!Drawing.DrawDC) Adopt(GetDC(Display.TerminalHwnd));
    SetUpFor(DefaultAttribute, false);
}

void ReleaseDrawDC() {
    // A lent context is left alone: it belongs to the paint cycle and must not go to ReleaseDC.
    if (Drawing.DrawDC && !Drawing.Painting) ReleaseDC(Display.TerminalHwnd, Detach());
}

HDC RequireDrawDC() {
    if (!Drawing.DrawDC) AcquireDrawDC();
    return Drawing.DrawDC;
}

void SelectCellColors(CellAttribute attribute, bool selected) {
    if (Display.RepaintPending) return;
    // Must precede the comparison, which means nothing while no context is set up.
    RequireDrawDC();
    if (CellAttrDiffers(attribute, Drawing.CachedCellAttribute) ||
        selected != Drawing.CachedSelectedFlag) {
        SetUpFor(attribute, selected);
    }
}

CellRect BeginPaintCells(HDC paintDC, const RECT& area) {
    ReleaseDrawDC();
    Adopt(paintDC);
    Drawing.Painting = true;
    SetUpFor(DefaultAttribute, false);

    const CellHit first = PixelToCell(area.left, area.top);
    // The right and bottom edges lie outside the area, so its last pixel is one less.
    const CellHit last = PixelToCell(area.right - 1, area.bottom - 1);
    return {first.Column, first.Line, last.Column, last.Line};
}

void DetachPaintDC() {
    Detach();
}

}  // namespace velm
