/*
 * Puts the terminal core into real windows and reads back the pixels it paints. A lasting host
 * holds a frame, and the frame holds the terminal, whose procedure passes messages on to the core.
 * Open creates them from the outside in and then starts the session; Close ends the session first
 * and destroys the frame, which takes the terminal with it. Receive only has bytes processed,
 * while Feed also dispatches messages, so a capture shows their effect after Feed.
 */
#include "tests/core/window_fixture.h"

#include <algorithm>
#include <utility>

#include "core/display/caret.h"
#include "core/display/painting.h"
#include "core/display/window_size.h"
#include "core/display/window_state.h"
#include "core/engine/commands/reset.h"
#include "core/engine/parser/receive_loop.h"
#include "core/startup.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr Color kUnpainted = Rgb(1, 2, 3);

LRESULT CALLBACK TerminalProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Returning -1 makes CreateWindowExA return null, so a failed start trips the assertion in
        // Open.
        case WM_CREATE: TerminalWindow.SizePending = true; return StartTerminal(window) ? 0 : -1;
        case WM_DESTROY: ShutDownTerminal(); return 0;
        case WM_SIZE: HandleWindowSize(wParam, {LOWORD(lParam), HIWORD(lParam)}); return 0;
        case WM_MOVE: RememberWindowPosition(); return 0;
        case WM_PAINT: PaintTerminalWindow(); return 0;
        // Claims that the background is erased, so pixels that painting leaves out keep their old
        // colour and can be detected.
        case WM_ERASEBKGND: return TRUE;
        case WM_SETFOCUS: RecreateCaret(); return 0;
        case WM_KILLFOCUS: DestroyTerminalCaret(); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The frame gets its first size before the terminal exists.
    if (message == WM_SIZE && Display.TerminalHwnd) {
        MoveWindow(Display.TerminalHwnd, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(const char* className, WNDPROC procedure, DWORD style, HWND parent) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = className;
    // Fails from the second call on for the same name, which does no harm: the class of the first
    // call is still registered.
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, "", style | WS_VISIBLE, 0, 0, 1200, 900, parent, nullptr,
                           nullptr, nullptr);
}

// All tests share it: without a window manager, closing a top-level window takes seconds.
HWND HostWindow() {
    static HWND host = MakeWindow("TestHost", DefWindowProcA, WS_POPUP | WS_CLIPCHILDREN, nullptr);
    return host;
}

}  // namespace

int Picture::Count(Color color) const {
    return std::count(Pixels.begin(), Pixels.end(), color);
}

WindowTest::WindowTest() : device_(&MemoryProtocol::Install()) {
    Settings = {};
}

WindowTest::~WindowTest() {
    Close();
    // Comes after Close, so the session ends while its protocol still exists.
    CurrentProtocol.reset();
}

void WindowTest::Open() {
    frame_ = MakeWindow("TestFrame", FrameProcedure, WS_CHILD | WS_CLIPCHILDREN, HostWindow());
    // Set before the terminal is created, because StartTerminal runs inside that call.
    Display.FrameHwnd = frame_;
    // On failure this leaves Open before a session starts, but the calling test carries on.
    ASSERT_TRUE(MakeWindow("TestTerminal", TerminalProcedure, WS_CHILD, frame_));
    BeginEngineSession();
    PumpMessages();
}

void WindowTest::Close() {
    // Lets the destructor call Close after a test has already done so.
    if (!frame_) return;
    EndEngineSession();
    DestroyWindow(std::exchange(frame_, nullptr));
    PumpMessages();
}

void WindowTest::Receive(std::string bytes) {
    Device().SetInput(std::move(bytes));
    // Runs at least once, so an empty string still processes what is pending, such as local echo.
    do {
        ProcessReceivedBytes();
    } while (Device().HasInput());
}

void WindowTest::Feed(std::string bytes) {
    Receive(std::move(bytes));
    PumpMessages();
}

void WindowTest::PumpMessages() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

void WindowTest::ResizeClient(int width, int height) {
    const RECT outer = WindowRectOf(Terminal());
    const RECT client = ClientRectOf(Terminal());
    // Sizes the frame, whose WM_SIZE handler then fits the terminal to it. The terminal's own
    // borders and bars are added: if they take 17 pixels, a client width of 800 needs a frame of
    // 817.
    SetWindowPos(Display.FrameHwnd, nullptr, 0, 0, width + WidthOf(outer) - WidthOf(client),
                 height + HeightOf(outer) - HeightOf(client), SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
}

Picture WindowTest::Capture() {
    return Capture(ClientRectOf(Terminal()));
}

Picture WindowTest::Capture(const RECT& area) {
    Picture picture{WidthOf(area), HeightOf(area), {}};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture.Width;
    // A negative height stores the top row first, which Picture::At relies on. At 32 bits a pixel,
    // rows need no padding and can be copied as one run.
    format.bmiHeader.biHeight = -picture.Height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const UniqueBitmap bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDC copy(CreateCompatibleDC(nullptr));
    const ScopedSelection selection(copy.get(), bitmap.get());

    // The blinking caret would make captures differ from one moment to the next.
    HideCaret(Terminal());
    BitBlt(copy.get(), 0, 0, picture.Width, picture.Height, ClientDC(Terminal()).get(), area.left,
           area.top, SRCCOPY);
    // GDI may batch drawing calls, so they must be finished before the bits are read directly.
    GdiFlush();
    // Hiding is counted, so the one HideCaret needs one ShowCaret.
    if (IsCaretShown()) ShowCaret(Terminal());

    picture.Pixels.resize(picture.Width * picture.Height);
    const auto* pixels = static_cast<const RGBQUAD*>(bits);
    std::transform(pixels, pixels + picture.Pixels.size(), picture.Pixels.begin(),
                   [](RGBQUAD pixel) { return Rgb(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue); });
    return picture;
}

Picture WindowTest::CaptureCells(int column, int line, int count) {
    // The last column is inclusive: column 3 with count 2 covers 3 and 4.
    return Capture(VisibleAreaOf({column, line, column + count - 1, line}));
}

Color WindowTest::BackgroundAt(int column, int line) {
    return CaptureCells(column, line).At(Display.CellWidth - 1, 0);
}

testing::AssertionResult WindowTest::MatchesFullRepaint() {
    // Pending paints are finished first, so that only wrong pixels count and not late ones.
    PumpMessages();
    const Picture shown = Capture();
    // What the repaint misses keeps this colour and so differs from the first capture.
    FillSolid(ClientDC(Terminal()).get(), ClientRectOf(Terminal()), kUnpainted);
    RedrawWindow(Terminal(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture repainted = Capture();
    if (shown == repainted) return testing::AssertionSuccess();

    const auto [stale, fresh] =
        std::mismatch(shown.Pixels.begin(), shown.Pixels.end(), repainted.Pixels.begin());
    const int index = stale - shown.Pixels.begin();
    // Turns the index of the first difference into a point: with a width of 800, index 1605 is x
    // 5, y 2.
    const CellHit cell = PixelToCell(index % shown.Width, index / shown.Width);
    return testing::AssertionFailure() << "column " << cell.Column << ", line " << cell.Line
                                       << " shows " << *stale << " in place of " << *fresh;
}

}  // namespace velm
