// The layers that the picture behind the text is composed of.
#pragma once

#include <windows.h>

#include <string>

#include "core/display/background/bitmaps.h"
#include "core/display/background/files.h"
#include "core/engine/color.h"
#include "core/engine/terminal_settings.h"

namespace velm {

enum class SourceType { PlainColor, Picture, Wallpaper };

// AutoFit makes a picture cover the window, but a wallpaper stay inside the screen; Fill is for a
// wallpaper that covers the screen.
enum class Placement { Stretch, Tile, Center, FitWidth, FitHeight, AutoFit, Fill };

struct BackgroundSource {
    SourceType Type = SourceType::PlainColor;
    Placement Mode = Placement::Stretch;
    velm::Color Color = kBlack;  // Shows wherever the bitmap does not.
    int Alpha = 0;               // Only the low byte counts.
    bool AntiAlias = true;       // Scale by loading the file again, not by stretching.
    std::string File{};          // Becomes TempFile once a plug-in has converted it.
    TemporaryFile TempFile{};

    // Written by the loaders. Dc may later hold the picture at another size than its own.
    BitmapDC Dc{};
    SIZE Size{};

    void SetBitmap(UniqueBitmap bitmap) {
        Size = SizeOf(bitmap.get());
        Dc = CreateBitmapDC(std::move(bitmap));
    }
};

// Unless keys say otherwise: the desktop's wallpaper, darkened by half.
struct BackgroundLayers {
    static constexpr int kHalfOpaque = 128;

    // From the bottom up.
    BackgroundSource BgDest{.Type = SourceType::Picture, .Color = kWhite};
    BackgroundSource BgSrc1{.Type = SourceType::Wallpaper, .Color = kWhite, .Alpha = kOpaque};
    BackgroundSource BgSrc2{.Type = SourceType::PlainColor, .Alpha = kHalfOpaque};
    // Of the background colour of reversed text, which lies over all three.
    int ReverseTextAlpha = kOpaque;
};

}  // namespace velm
