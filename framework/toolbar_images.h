// The images of a toolbar's buttons, made from a 32-bit bitmap resource.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "win32/owners.h"

namespace velm {

using UniqueImageList = Owner<HIMAGELIST, ImageList_Destroy>;

struct ToolBarImages {
    UniqueImageList Enabled;
    UniqueImageList Disabled;
};

// The bitmap holds the images side by side. The lists are null when it cannot be loaded.
ToolBarImages LoadToolBarImages(UINT bitmapId, SIZE imageSize);

}  // namespace velm
