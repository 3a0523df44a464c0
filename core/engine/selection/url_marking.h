// Marks URLs in the buffer as their characters arrive.
#pragma once

#include "core/engine/terminal_settings.h"

namespace velm {

inline bool UrlsAreMarked() {
    return Settings.UrlDetection || Settings.ColorFlags.Has(ColorFlag::UrlPair);
}

// A character was stored at this column of the cursor's line. Only called while UrlsAreMarked.
void MarkUrl(int column);

// Whether the cell at this offset of the storage reads on from the one before it: within a line
// always, from the line above only where the text wrapped.
bool FollowsCellBefore(int cell);

}  // namespace velm
