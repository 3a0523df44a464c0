/*
 * Reads the user's wallpaper and its style from the registry, loads the picture at the size the
 * desktop would show it, and paints it where the desktop has it. Scaling is done once, at loading,
 * so painting only copies or tiles pixels. The placement links the two halves: loading turns the
 * fitted styles into Stretch once the picture is scaled, and painting chooses by the placement
 * left in the layer.
 */
#include "core/display/background/wallpaper.h"

#include <versionhelpers.h>

#include <cstdint>
#include <cstdlib>

#include "core/display/background/bitmap_file.h"
#include "core/display/background/picture_loading.h"
#include "core/display/background/resize.h"

namespace velm {
namespace {

enum class DesktopStyle { Center = 0, Stretch = 2, Fit = 6, Fill = 10 };

constexpr DWORD kNumberCapacity = 256;

// Empty when the value is missing or too long.
std::string ReadRegistryText(HKEY key, const char* name, DWORD capacity) {
    std::string buffer(capacity, '\0');
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, nullptr,
                                            reinterpret_cast<BYTE*>(buffer.data()), &capacity);
    // Going through c_str() ends the text at its first null and drops the rest of the buffer.
    return status == ERROR_SUCCESS ? buffer.c_str() : "";
}

// These numbers are stored as text. A missing value reads as 0, which means centred for the style
// and off for tiling.
int ReadRegistryNumber(HKEY key, const char* name) {
    return std::atoi(ReadRegistryText(key, name, kNumberCapacity).c_str());
}

Placement PlacementOf(DesktopStyle style) {
    switch (style) {
        case DesktopStyle::Center: return Placement::Center;
        case DesktopStyle::Stretch: return Placement::Stretch;
        case DesktopStyle::Fit: return Placement::AutoFit;
        case DesktopStyle::Fill: return Placement::Fill;
    }
    // The registry may hold a number that has no name here; it passes through the switch
    // unchanged.
    return static_cast<Placement>(style);
}

// Decides which side a wallpaper is fitted by. Other placements stay as they are.
Placement ResolveFit(Placement mode, SIZE picture, SIZE screen) {
    // Compares the proportions without dividing, in 64 bits so that the products cannot overflow.
    // A picture of 1600 x 800 on a screen of 1920 x 1080 gives 1536000 < 1728000, so it is the
    // wider one: AutoFit makes it 1920 x 960, within the screen, and Fill makes it 2160 x 1080,
    // which covers it.
    const bool wider = std::int64_t{picture.cy} * screen.cx < std::int64_t{picture.cx} * screen.cy;
    if (mode == Placement::AutoFit) return wider ? Placement::FitWidth : Placement::FitHeight;
    if (mode == Placement::Fill) return wider ? Placement::FitHeight : Placement::FitWidth;
    return mode;
}

std::int64_t ScaledSide(int side, int numerator, int denominator) {
    // Volatile, or the 32-bit build would keep more than single precision in a register.
    const volatile float scale = static_cast<float>(static_cast<double>(numerator) / denominator);
    return static_cast<std::int64_t>(side * static_cast<double>(scale));
}

// A wallpaper that has been scaled is from then on placed as a stretched one.
UniqueBitmap FitToScreen(UniqueBitmap bitmap, SIZE screen, Placement& mode) {
    const SIZE own = SizeOf(bitmap.get());
    if (!UsableSize(own.cx, own.cy)) return nullptr;
    std::int64_t width = screen.cx;
    std::int64_t height = screen.cy;
    switch (ResolveFit(mode, own, screen)) {
        case Placement::Stretch: break;
        case Placement::FitWidth: height = ScaledSide(own.cy, screen.cx, own.cx); break;
        case Placement::FitHeight: width = ScaledSide(own.cx, screen.cy, own.cy); break;
        default: return bitmap;
    }
    // Set even if the scaling then fails; the caller takes the mode over only when the layer has a
    // picture.
    mode = Placement::Stretch;
    const auto size = UsableSize(width, height);
    return size ? ResizeBitmapBilinear(bitmap.get(), *size) : nullptr;
}

}  // namespace

WallpaperSetting ReadWallpaperSetting() {
    const UniqueKey key = OpenKeyForReading(HKEY_CURRENT_USER, "Control Panel\\Desktop");
    if (!key) return {};
    const auto style = static_cast<DesktopStyle>(ReadRegistryNumber(key.get(), "WallpaperStyle"));
    const bool tiled = ReadRegistryNumber(key.get(), "TileWallpaper") != 0;
    return {ReadRegistryText(key.get(), "Wallpaper", MAX_PATH),
            tiled ? Placement::Tile : PlacementOf(style)};
}

WallpaperKind SystemWallpaperKind() {
    return IsWindowsVistaOrGreater() ? WallpaperKind::AnyPicture : WallpaperKind::BitmapFile;
}

void LoadDesktopWallpaper(BackgroundSource& source, SIZE screen, WallpaperKind kind) {
    auto [path, mode] = ReadWallpaperSetting();
    if (kind == WallpaperKind::AnyPicture) {
        source.SetBitmap(FitToScreen(LoadPictureWithOle(path), screen, mode));
    } else if (mode == Placement::Stretch) {
        source.SetBitmap(LoadBmpFile(path, screen, LR_CREATEDIBSECTION));
    } else {
        source.SetBitmap(LoadBmpFile(path));
    }
    if (source.Dc) source.Mode = mode;
    source.Color = GetSysColor(COLOR_DESKTOP);
}

void PaintWallpaperOnMonitor(const RECT& monitor, const WallpaperCanvas& canvas) {
    const auto& [dc, window, source] = canvas;
    // Takes `canvas` and not `window`, because before C++20 a lambda cannot capture a structured
    // binding.
    const auto inWindow = [&canvas](RECT area) {
        OffsetRect(&area, -canvas.Window.left, -canvas.Window.top);
        return area;
    };
    RECT visible{};
    if (!IntersectRect(&visible, &monitor, &window)) return;

    if (source.Mode == Placement::Tile) {
        // The tiles start at the screen's origin, expressed in window coordinates, so the pattern
        // stays in place when the window moves.
        TilePixels(dc, inWindow(visible), source.Dc.get(), {-window.left, -window.top});
    } else if (source.Mode == Placement::Stretch || source.Mode == Placement::Center) {
        // A picture wider than the monitor starts outside it: 2160 pixels on a monitor from 0 to
        // 1920 start at -120. If the shown part begins at 300, copying starts at column 420 of the
        // picture.
        const RECT placed = CenteredIn(monitor, source.Size);
        RECT shown{};
        if (!IntersectRect(&shown, &visible, &placed)) return;
        CopyPixels(dc, inWindow(shown), source.Dc.get(),
                   {shown.left - placed.left, shown.top - placed.top});
    }
}

}  // namespace velm
