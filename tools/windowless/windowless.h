// A terminal without a window, for the tools and the tests. It stands behind the engine's seam,
// and keeps a record of what the engine asked for.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/geometry.h"
#include "core/engine/seam/window.h"
#include "core/engine/terminal_settings.h"
#include "tools/memory_protocol.h"

namespace velm {

inline constexpr int kWindowlessCellWidth = 8;
inline constexpr int kWindowlessCellHeight = 16;

struct DrawnRun {
    CellPosition At;
    std::string Text;

    bool operator==(const DrawnRun&) const = default;
};

struct WindowlessState {
    // What the surroundings are like.
    bool RecordsDrawing = false;
    bool OutOfMemory = false;
    // Stands in for the clock, and moves on by this much at each look.
    std::optional<std::uint32_t> MillisecondsPerLook;
    bool AltDown = false;
    bool CtrlDown = false;
    bool ShiftDown = false;
    bool Pasting = false;
    std::map<std::string, std::string> Profile;  // INI values by "file/section/key".

    // The window that is not there.
    PixelPoint WindowPosition;
    Extent WindowSize;
    Extent WorkAreaCells;
    bool Iconic = false;
    std::string Title;

    // What the engine asked for.
    std::vector<DrawnRun> DrawnRuns;
    std::vector<ShowOperation> ShowOperations;
    std::vector<std::string> OpenedUrls;
    std::optional<std::string> Clipboard;
    int LostLinkReports = 0;
    int Beeps = 0;
    int Pauses = 0;
};

inline WindowlessState Windowless;

// Starts a fresh terminal with an open session. Gives the device at its other end.
MemoryProtocol& StartWindowlessTerminal(const TerminalSettings& settings = {});

// Runs the receive loop until the device and the receive queue have nothing left.
void ReceiveAll(MemoryProtocol& device);

}  // namespace velm
