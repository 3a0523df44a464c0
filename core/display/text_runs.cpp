/*
 * Draws runs of cells that share one attribute. DrawTextRun checks the budget, clips the run to
 * the client area and draws it in the window, over the background if there is one. DrawRunInto
 * does the drawing in any device context and picks one of three ways: ordinary characters, the
 * special-glyph face, or shapes drawn by hand. MapCellForDrawing tells where a cell now stands on
 * the screen, with a pending region scroll taken into account.
 */
#include "core/display/text_runs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/display/background/composition.h"
#include "core/display/cell_text.h"
#include "core/display/draw_context.h"
#include "core/display/fonts.h"
#include "core/display/line_glyphs.h"
#include "core/display/output_batch.h"
#include "core/display/painting.h"
#include "core/engine/terminal_settings.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// Every character advances by whole cells, whatever its glyph's width.
class RunPainter {
public:
    RunPainter(HDC dc, const TextRun& run, const RECT& area, bool opaque)
        : dc_(dc), run_(run), area_(area), options_(ETO_CLIPPED | (opaque ? ETO_OPAQUE : 0)) {}

    // Double-width characters go over blanks, which give them their background and underline.
    void DrawCharacters() const {
        // If the shown character begins before the run, TextX yields a point left of the area and
        // the clipping cuts off the excess.
        const int first = ShownCharacterStart(run_.Line, run_.Column);
        std::wstring narrow;
        std::wstring wide;
        std::vector<int> wideColumns;
        for (int column = first; column < EndColumn();) {
            const ShownCharacter character = ShownCharacterAt(run_.Line, column);
            if (character.Cells == 1) {
                narrow += character.Code;
            } else {
                // One blank per cell keeps the narrow text in step with the advances of
                // CellDxArray.
                narrow.append(character.Cells, L' ');
                wide += character.Code;
                wideColumns.push_back(column);
            }
            column += character.Cells;
        }
        DrawNarrow(first, narrow);
        if (!wide.empty()) DrawWide(wide, wideColumns);
    }

    void DrawInSpecialFace() const {
        ExtTextOutA(dc_, TextX(run_.Column), TextY(), options_, &area_,
                    reinterpret_cast<const char*>(run_.Line.Text() + run_.Column), run_.Count,
                    CellDxArray());
    }

    void DrawOwnGlyphs() const {
        const Byte* codes = run_.Line.Text() + run_.Column;
        std::wstring characters(run_.Count, L' ');
        std::transform(codes, codes + run_.Count, characters.begin(), GlyphCharacter);
        // Text comes first: it may fill the background, which would wipe out shapes drawn before
        // it.
        DrawNarrow(run_.Column, characters);

        RECT cell{area_.left, area_.top, area_.left + Display.CellWidth, area_.bottom};
        // Stops at the first cell that reaches past the area, as when the run was cut at the
        // window's edge.
        for (int index = 0; index < run_.Count && cell.right <= area_.right; ++index) {
            DrawGlyphShape(dc_, codes[index], cell, IsShownBold(run_.Attribute));
            OffsetRect(&cell, Display.CellWidth, 0);
        }
    }

private:
    int EndColumn() const { return run_.Column + run_.Count; }
    int TextX(int column) const {
        return area_.left + (column - run_.Column) * Display.CellWidth + Settings.TextOffsetX;
    }
    int TextY() const { return area_.top + Settings.TextOffsetY; }

    void DrawNarrow(int column, const std::wstring& text) const {
        ExtTextOutW(dc_, TextX(column), TextY(), options_, &area_, text.data(), text.size(),
                    CellDxArray());
    }

    void DrawWide(const std::wstring& text, const std::vector<int>& columns) const {
        std::vector<int> advances(columns.size(), 2 * Display.CellWidth);
        for (std::size_t next = 1; next < columns.size(); ++next) {
            // Each advance leads to the next wide character, across any narrow ones between. Wide
            // characters at columns 4, 6 and 9 with cells of 8 pixels get 16, 24 and, for the
            // last, the default 16.
            advances[next - 1] = (columns[next] - columns[next - 1]) * Display.CellWidth;
        }
        const ScopedSelection font(dc_, WideFontFor(run_.Attribute));
        const POINT offset = WideFontOffset();
        // Never opaque, since a fill would erase the narrow text just drawn.
        ExtTextOutW(dc_, TextX(columns.front()) + offset.x, TextY() + offset.y, ETO_CLIPPED, &area_,
                    text.data(), text.size(), advances.data());
    }

    HDC dc_;
    // A reference, so the run must outlive the painter.
    const TextRun& run_;
    RECT area_;
    UINT options_;
};

void DrawRunInWindow(const TextRun& run, const RECT& area) {
    const HDC window = RequireDrawDC();
    const auto draw = [&](HDC dc, bool opaque) { DrawRunInto(dc, run, area, opaque); };
    // When the background code declines the run, it is drawn straight into the window with a solid
    // background.
    if (!DrawRunOverBackground(window, area, Drawing.DrawReversed, draw)) draw(window, true);
}

}  // namespace

void DrawRunInto(HDC dc, const TextRun& run, const RECT& area, bool opaque) {
    // ETO_OPAQUE fills the area in this mode too, but the characters do not paint boxes of their
    // own.
    SetBkMode(dc, TRANSPARENT);
    const RunPainter painter(dc, run, area, opaque);
    if (!run.Attribute.Bits.Has(CellFlag::SpecialGlyph)) {
        painter.DrawCharacters();
    } else if (HasSpecialGlyphFace()) {
        painter.DrawInSpecialFace();
    } else {
        painter.DrawOwnGlyphs();
    }
}

int DrawTextRun(const CellPlanes& line, int column, int count, PixelPoint at) {
    const int right = at.X + count * Display.CellWidth;
    // The right edge is returned even if nothing is drawn, so the caller's position advances as
    // usual.
    if (!MayDrawNow(DrawingCost::TextRun)) return right;

    const RECT area{at.X, at.Y, std::min(right, Display.ClientWidth), at.Y + Display.CellHeight};
    const TextRun run{line, column, count, Drawing.CachedCellAttribute};
    // Empty when the run starts beyond the client area.
    if (!IsRectEmpty(&area)) DrawRunInWindow(run, area);
    if (InOutputBatch() && HasLooseBytes(line)) InvalidateRow(at.Y);
    return right;
}

std::optional<PixelPoint> MapCellForDrawing(int column, int line) {
    const auto inRegion = [](int row) {
        return row >= Display.PendingRegionTop && row <= Display.PendingRegionBottom;
    };
    // The window still shows the region as it stood before its scroll.
    if (inRegion(line)) {
        line += Display.PendingRegionScroll;
        if (!inRegion(line)) return std::nullopt;
    }
    const CellRect window = WindowCells();
    if (line < window.Top || line > window.Bottom) return std::nullopt;
    return CellToPixel(column, line);
}

}  // namespace velm
