// Opening the URL under a double click.
#pragma once

namespace velm {

// `x` and `y` are client pixels. True when a URL was opened, which also clears the selection.
// The desktop may run the message loop meanwhile, so the window may be gone afterwards.
bool OpenUrlAtPoint(int x, int y);

}  // namespace velm
