// The keys that describe the layers and override the colours, in the setup file or a theme file.
#pragma once

#include <string>

#include "core/display/background/background_source.h"

namespace velm {

// Changes the layers, the first sixteen palette entries and the colour pairs.
void ReadBackgroundTheme(const std::string& file, BackgroundLayers& layers);

// The same for one of the files that match, whose picture names are relative to its own folder.
void ReadThemeFile(const std::string& pattern, BackgroundLayers& layers);

}  // namespace velm
