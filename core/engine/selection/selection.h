// Selecting with the mouse. Points are client pixels; one outside the lines in use is ignored,
// except by a drag. A press hides the caret, and the view shows it again at the release.
#pragma once

#include <optional>

#include "core/engine/geometry.h"

namespace velm {

// What a drag moves by. None is a mouse move with no button held.
enum class SelectionUnit { None, Character, Word, Line };

// Press, double click, triple click and Shift+click.
void StartSelection(int x, int y, bool box);
void SelectWordAt(int x, int y);
void SelectLineAt(int y);
// False, with nothing changed, when no press has left an anchor to extend from: the click is then
// a plain press.
[[nodiscard]] bool SetSelectionEnd(int x, int y);

// Drag and release.
void ExtendSelection(int x, int y, SelectionUnit unit);
void FinishSelection();

// Forgets the selection and takes it off the window.
void ClearSelection();

// The cell under a point, with its absolute line.
std::optional<CellPosition> CellAtPoint(int x, int y);

}  // namespace velm
