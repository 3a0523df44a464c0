// Starting and ending the picture background, which section "BG" of the setup file turns on.
#pragma once

namespace velm {

// Also gives the palette and the colour pairs their first values, which a theme may override.
void SetUpBackground();

// Turns the picture background off, and deletes its bitmaps and temporary files.
void FreeBackgroundResources();

}  // namespace velm
