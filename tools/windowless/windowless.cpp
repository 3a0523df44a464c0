#include "tools/windowless/windowless.h"

#include <new>

#include "core/engine/buffer/resize.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/commands/reset.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/parser_state.h"
#include "core/engine/replies/palette.h"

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
