// The terminal window as a whole, as the engine uses it. Defined like drawing.h.
#pragma once

#include <string>

#include "core/engine/geometry.h"

namespace velm {

enum class ShowOperation { Minimize = 1, Maximize, Restore, Raise, Lower, Repaint };

struct Extent {
    int Width = 0;
    int Height = 0;
};

void DoWindowShowOperation(ShowOperation operation);
void MoveTerminalWindow(int x, int y);
// A side of 0 or less stays as it is.
void SetWindowSizePixels(Extent size);

PixelPoint GetWindowPosition();
Extent GetWindowSizePixels();
// The columns and rows that would fit on the monitor.
Extent GetWorkAreaCells();
bool IsTerminalIconic();

void SetTerminalWindowText(const std::string& title);

// Posts WM_CONNECTION_LOST to the window.
void ReportConnectionLost();

}  // namespace velm
