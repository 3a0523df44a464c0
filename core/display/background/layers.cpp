#include "core/display/background/layers.h"

#include <cstdint>
#include <optional>

#include "core/display/background/background_state.h"
#include "core/display/background/bitmap_file.h"
#include "core/display/background/picture_loading.h"
#include "core/display/background/wallpaper.h"
#include "core/display/window_state.h"

namespace velm {
namespace {

SIZE PrimaryScreenSize() {
    return {TerminalWindow.ScreenWidthPx, TerminalWindow.ScreenHeightPx};
}

// The size that a placement scales the picture to; nothing when it is of no use.
std::optional<SIZE> ScaledSize(Placement mode, SIZE picture) {
    const std::int64_t width = Display.ClientWidth;
    const std::int64_t height = Display.ClientHeight;
    if (mode == Placement::AutoFit) {
        mode =
            picture.cy * width > picture.cx * height ? Placement::FitWidth : Placement::FitHeight;
    }
    switch (mode) {
        case Placement::Stretch: return UsableSize(width, height);
        case Placement::FitWidth: return UsableSize(width, picture.cy * width / picture.cx);
        case Placement::FitHeight: return UsableSize(picture.cx * height / picture.cy, height);
        default: return std::nullopt;
    }
}

void DrawScaledPicture(HDC dc, BackgroundSource& source, SIZE size) {
    const RECT area = CenteredIn(CellArea(), size);
    if (!source.AntiAlias) {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, area.left, area.top, size.cx, size.cy, source.Dc.get(), 0, 0, source.Size.cx,
                   source.Size.cy, SRCCOPY);
        return;
    }
    if (SizeOf(BitmapIn(source.Dc.get())) != size) {
        BitmapDC scaled = CreateBitmapDC(LoadBmpFile(source.File, size));
        if (!scaled) return;
        source.Dc = std::move(scaled);
    }
    CopyPixels(dc, area, source.Dc.get());
}

void DrawPictureSource(HDC dc, BackgroundSource& source) {
    if (source.Mode == Placement::Tile) {
        TilePixels(dc, CellArea(), source.Dc.get());
    } else if (source.Mode == Placement::Center) {
        CopyPixels(dc, CenteredIn(CellArea(), source.Size), source.Dc.get());
    } else if (const auto size = ScaledSize(source.Mode, source.Size)) {
        DrawScaledPicture(dc, source, *size);
    }
}

BOOL CALLBACK PaintOnEachMonitor(HMONITOR /*monitor*/, HDC /*dc*/, RECT* area, LPARAM canvas) {
    PaintWallpaperOnMonitor(*area, *reinterpret_cast<const WallpaperCanvas*>(canvas));
    return TRUE;
}

void DrawWallpaperSource(const WallpaperCanvas& canvas) {
    if (Background.EnumDisplayMonitorsFn) {
        Background.EnumDisplayMonitorsFn(nullptr, nullptr, PaintOnEachMonitor,
                                         reinterpret_cast<LPARAM>(&canvas));
    } else {
        PaintWallpaperOnMonitor(RectAt({}, PrimaryScreenSize()), canvas);
    }
}

}  // namespace

void LoadBackgroundSource(BackgroundSource& source) {
    source.SetBitmap(nullptr);
    if (source.Type == SourceType::Picture) {
        LoadPictureViaPlugins(source, Background.PluginFolderPattern);
    } else if (source.Type == SourceType::Wallpaper) {
        LoadDesktopWallpaper(source, PrimaryScreenSize(), SystemWallpaperKind());
    }
}

void DrawBackgroundSource(HDC dc, BackgroundSource& source, const RECT& window) {
    FillWithColor(dc, source.Color);
    if (!source.Dc) return;
    if (source.Type == SourceType::Picture) {
        DrawPictureSource(dc, source);
    } else if (source.Type == SourceType::Wallpaper) {
        DrawWallpaperSource({dc, window, source});
    }
}

}  // namespace velm
