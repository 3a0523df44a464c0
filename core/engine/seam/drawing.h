// What the engine needs to have drawn. core/display defines these in the library, and
// tools/windowless where there is no window.
#pragma once

#include <optional>

#include "core/engine/buffer/cell_planes.h"
#include "core/engine/color.h"
#include "core/engine/geometry.h"

namespace velm {

// These bracket a batch of received bytes. In between, the display may put off its work, and may
// set DisplayState::RepaintPending at any call.
void BeginOutputBatch();
void EndOutputBatch();

void AcquireDrawDC();
void ReleaseDrawDC();

// Where the cell stands on the screen now; nothing when its line is not to be drawn.
std::optional<PixelPoint> MapCellForDrawing(int column, int line);
void SelectCellColors(CellAttribute attribute, bool selected);
// Draws `count` cells of the line in the colours last selected. Gives the x after the run.
int DrawTextRun(const CellPlanes& line, int column, int count, PixelPoint at);

// These fill with the erase colour: part of the cursor's line, or from a line to the cursor.
void EraseCellsOnScreen(int column, int count);
void EraseAboveOnScreen(int topLine);
void EraseBelowOnScreen(int bottomLine);

// Called for every change of rendition.
void SetBlankAttribute(CellAttribute attribute);
// The colour pairs have changed.
void RefreshEraseBrush();
void SetPaletteColor(int index, Color color);

void InvalidateLine(int line);
void InvalidateClient(bool erase);

// Paints what waits to be painted. During a flood of output the display may leave it for later,
// unless the picture is there only for a moment.
enum class Urgency { Normal, Momentary };
void UpdateWindowNow(Urgency urgency = Urgency::Normal);

}  // namespace velm
