// What the picture background holds while it is on. Only this folder writes it.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "core/display/background/background_source.h"
#include "core/display/background/bitmaps.h"
#include "core/display/background/blending.h"

namespace velm {

using EnumMonitorsFunction = BOOL(WINAPI*)(HDC, const RECT*, MONITORENUMPROC, LPARAM);

// The sizes in Display that the composite and the run buffers follow.
struct CompositeSizes {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int CellHeight = 0;

    bool operator==(const CompositeSizes&) const = default;
};

struct BackgroundState {
    // Made by the set-up.
    std::unique_ptr<BackgroundLayers> Layers;
    std::string PluginFolderPattern;
    BlendFunction AlphaBlendFn = nullptr;
    EnumMonitorsFunction EnumDisplayMonitorsFn = nullptr;  // Stays null if the system has none.

    // Made by RebuildBackground. A context is null when its size is of no use.
    BitmapDC BackgroundComposite;
    BitmapDC BackgroundRunDC;  // One line of cells, in which a run is put together unseen.
    BitmapDC ReverseTextDC;    // The same size: the colour that is blended under reversed text.
    std::optional<RECT> BackgroundScreenRect;
    CompositeSizes BuiltFor;

    // Keeps the old composite through a rebuild. The brush fills what that does not cover.
    bool BackgroundPlainFill = false;
    UniqueBrush PlainFillBrush;
};

inline BackgroundState Background;

}  // namespace velm
