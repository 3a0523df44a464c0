// Marks URLs in the buffer as their characters arrive.
#pragma once

#include "core/engine/terminal_settings.h"

namespace velm {

inline bool UrlsAreMarked() {
    return Settings.UrlDetection || Settings.ColorFlags.Has(ColorFlag::UrlPair);
}

// A character was stored at this column of the cursor's line. Only called while UrlsAreMarked.
void MarkUrl(int column);

}  // namespace velm
