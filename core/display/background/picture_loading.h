// From a picture file to a bitmap: through the image plug-ins, or through OLE.
#pragma once

#include <string>

#include "core/display/background/background_source.h"
#include "win32/gdi.h"

namespace velm {

// Offers the layer's file to the plug-ins that match the pattern, then loads what results. A file
// that holds no picture makes the layer a colour layer.
void LoadPictureViaPlugins(BackgroundSource& source, const std::string& pluginFolderPattern);

// Null when the file cannot be read, or holds something other than a bitmap.
UniqueBitmap LoadPictureWithOle(const std::string& path);

}  // namespace velm
