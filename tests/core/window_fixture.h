// The core in a real window, with a block of memory as its device.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/geometry.h"
#include "core/engine/terminal_settings.h"
#include "tools/memory_protocol.h"

namespace velm {

// The pixels of a part of the client area.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Color> Pixels;

    Color At(int x, int y) const { return Pixels.at(y * Width + x); }
    int Count(Color color) const;
    bool operator==(const Picture&) const = default;
};

// A test changes Settings as it needs, and then calls Open.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Shows a frame with a terminal window in it, and starts a session.
    void Open();
    void Close();

    // Has the terminal read the bytes. Feed also lets the window paint.
    void Receive(std::string bytes);
    void Feed(std::string bytes);
    static void PumpMessages();

    // As a host would.
    static void ResizeClient(int width, int height);

    static Picture Capture();
    static Picture Capture(const RECT& area);
    // Lines are page-relative.
    static Picture CaptureCells(int column, int line, int count = 1);
    // The colour in the cell's top-right corner, which no letter reaches.
    static Color BackgroundAt(int column, int line);

    // Paints the whole window anew, over a colour that shows what the painting leaves out.
    static testing::AssertionResult MatchesFullRepaint();

    static HWND Terminal() { return Display.TerminalHwnd; }
    MemoryProtocol& Device() { return *device_; }

private:
    MemoryProtocol* device_;
    HWND frame_ = nullptr;
};

}  // namespace velm
