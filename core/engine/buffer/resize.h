// Changing the size of the page.
#pragma once

namespace velm {

// `rows` does not count the status line. Resets margins, tab stops and the selection, fits the
// window and tells the device.
void ResizeTerminal(int columns, int rows);

// The window has room for this many cells, the status line included.
void ResizeTerminalToWindow(int columns, int rows);

// Tells the device the present size.
void ReportTerminalSize();

// Adds (1) or removes (0) the status line; the device keeps its number of rows.
void SetStatusRows(int count);

}  // namespace velm
