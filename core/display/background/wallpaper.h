// The desktop's wallpaper as a layer: scaled as the desktop scales it, and aligned with it.
#pragma once

#include <windows.h>

#include <string>

#include "core/display/background/background_source.h"

namespace velm {

struct WallpaperSetting {
    std::string Path;
    Placement Mode = Placement::Center;  // A style that is not known here gives no named value.
};
WallpaperSetting ReadWallpaperSetting();

// Before version 6 of Windows a wallpaper is always a bitmap file, and is never fitted.
enum class WallpaperKind { BitmapFile, AnyPicture };
WallpaperKind SystemWallpaperKind();

// The layer also takes the desktop's placement and colour.
void LoadDesktopWallpaper(BackgroundSource& source, SIZE screen, WallpaperKind kind);

struct WallpaperCanvas {
    HDC Dc;
    RECT Window;  // What Dc stands for, in screen coordinates.
    const BackgroundSource& Source;
};
// Paints the part of the window that lies on one monitor.
void PaintWallpaperOnMonitor(const RECT& monitor, const WallpaperCanvas& canvas);

}  // namespace velm
