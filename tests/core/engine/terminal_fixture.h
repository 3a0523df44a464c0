// Drives the engine as a device does, and reads it as a person would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/engine/buffer/cell_planes.h"
#include "core/engine/geometry.h"
#include "core/engine/terminal_settings.h"
#include "tools/windowless/windowless.h"

namespace velm {

using Lines = std::vector<std::string>;

// Changes the default settings for one case.
using Configure = std::function<void(TerminalSettings&)>;

void PrintTo(const CellPosition& position, std::ostream* out);

// Text that begins at this column.
std::string At(int column, const std::string& text);
std::string Repeat(const std::string& text, int count);
Configure PageSize(int columns, int rows);
Configure WithFlag(TerminalFlag flag, bool on = true);

// One row of a table of bytes in and what a person would see out.
struct ScreenCase {
    const char* Name;
    std::string Input;
    Lines Page;
    CellPosition Cursor;
    Configure Settings = nullptr;  // Applied after the table's own.
};

class TerminalTest : public testing::Test {
protected:
    TerminalTest() { Start(); }

    // Starts afresh, with `more` applied after `configure`.
    void Start(const Configure& configure = nullptr, const Configure& more = nullptr);

    // Lets the terminal take all of the bytes, and checks the engine's invariants.
    void Feed(const std::string& bytes);

    // What was written to the device since the last call.
    std::string Sent() { return device_->TakeOutput(); }
    MemoryProtocol& Device() { return *device_; }

    // In UTF-8, without the blank rows at the end. The status line is the page's last row.
    static Lines Page();
    static Lines Scrollback();
    static CellPosition Cursor() { return {Display.CursorColumn, Display.CursorLine}; }
    static Cell CellAt(int column, int row);

    // Runs each case twice: in one batch, and with one byte for each tick.
    void ExpectScreens(const std::vector<ScreenCase>& cases, const Configure& configure = nullptr);

private:
    MemoryProtocol* device_ = nullptr;
};

}  // namespace velm
