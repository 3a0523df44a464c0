#include "tools/windowless/windowless.h"

#include <new>

#include "core/engine/connection_state.h"
#include "core/engine/palette.h"
#include "core/engine/parser_state.h"
#include "core/engine/receive_loop.h"
#include "core/engine/reset.h"
#include "core/engine/resize.h"
#include "core/engine/screen_buffer.h"

namespace velm {

MemoryProtocol& StartWindowlessTerminal(const TerminalSettings& settings) {
    Windowless = {};
    Settings = settings;
    Connection = {};
    Modes = {};
    Parser = {};
    Display = {};
    Display.CellWidth = kWindowlessCellWidth;
    Display.CellHeight = kWindowlessCellHeight;
    MemoryProtocol& device = MemoryProtocol::Install();

    if (!InitScreenBuffer()) throw std::bad_alloc();
    InitColorPairs();
    InitColorPalette256();
    const ScreenBufferLock lock;
    ResizeTerminalToWindow(Display.ScreenColumns, Display.ScreenRows);
    ResetToInitialState();
    BeginEngineSession();
    return device;
}

void ReceiveAll(MemoryProtocol& device) {
    do {
        ProcessReceivedBytes();
    } while (device.HasInput() || Connection.ReceiveQueue.Count > 0);
}

}  // namespace velm
