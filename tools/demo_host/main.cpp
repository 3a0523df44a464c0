// A stand-in for the IDE: one window that the terminal fills.
//
//     demo_host [CONNECTION]                  works until its window is closed
//     demo_host CONNECTION LINE PICTURE.png   sends the line, prints the answer, saves a screenshot
#include <windows.h>

#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "include/velm_terminal.h"
#include "tools/demo_host/screenshot.h"
#include "tools/terminal_library.h"
#include "win32/gdi.h"

namespace velm {
namespace {

constexpr char kWindowClass[] = "VelmDemoHost";
constexpr SIZE kWindowSize{900, 600};

constexpr int kAnswerSize = 64 * 1024;
constexpr DWORD kReadIntervalMs = 20;
constexpr DWORD kQuietMs = 1000;  // An answer that stays the same for so long is complete.
// Limits one whole wait, even if the output is still changing.
constexpr DWORD kAnswerLimitMs = 30'000;

// Positions in `arguments`; one is present when `count` is greater than it.
enum Argument { kConnection = 1, kLine, kPicture };

// Null until OnEvent stores the handle, which happens while Run creates the terminal window.
// HostProcedure gets messages before that and so must check it.
HWND terminal = nullptr;

void FitTerminal(HWND host) {
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    const RECT client = ClientRectOf(host);
    MoveWindow(terminal, 0, 0, client.right, client.bottom, TRUE);
}

int __cdecl OnEvent(int event, HostEventRecord* record) {
    if (event == VELM_EVENT_WINDOW_CREATED) terminal = record->Window;
    return 0;
}

LRESULT CALLBACK HostProcedure(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // A minimized window has an empty client area, and fitting to it would shrink the
            // terminal to nothing.
            if (terminal && wParam != SIZE_MINIMIZED) FitTerminal(host);
            return 0;
        case WM_SETFOCUS:
            // Activating the host gives it the focus; passing that on lets the terminal receive
            // the keys.
            if (terminal) SetFocus(terminal);
            return 0;
        // Makes GetMessageA return 0, which ends RunMessageLoop.
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(host, message, wParam, lParam);
    }
}

Owner<HWND, DestroyWindow> CreateHostWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HostProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    return Owner<HWND, DestroyWindow>(CreateWindowA(
        kWindowClass, "Velm_Terminal demo host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
        CW_USEDEFAULT, CW_USEDEFAULT, kWindowSize.cx, kWindowSize.cy, nullptr, nullptr,
        windowClass.hInstance, nullptr));
}

void RunMessageLoop() {
    MSG message{};
    // GetMessageA returns 0 on quit and -1 on an error, and both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// What the device prints, up to its first pause.
std::string AwaitOutput(const TerminalLibInterface& table) {
    std::string output;
    // Zeroed, so it reads as an empty string until something is written to it.
    std::array<char, kAnswerSize> buffer{};
    const DWORD start = GetTickCount();
    DWORD lastChange = start;
    // Waits for the first text however long the silence, then until the text has stood still for
    // kQuietMs. If it last changes after 400 ms, the wait ends at about 1400 ms. Unsigned
    // subtraction stays right when the tick count wraps.
    while (output.empty() || GetTickCount() - lastChange < kQuietMs) {
        if (table.LibReadOutput(buffer.data(), kAnswerSize) != VELM_DONE ||
            GetTickCount() - start > kAnswerLimitMs) {
            throw std::runtime_error("the device does not answer");
        }
        if (output != buffer.data()) {
            // Each read replaces the text kept so far instead of adding to it.
            output = buffer.data();
            lastChange = GetTickCount();
        }
        Sleep(kReadIntervalMs);
    }
    return output;
}

// The first wait is made only for its delay, so that the line goes out after the device has fallen
// silent; its text is dropped.
void PrintAnswerTo(const char* line, const TerminalLibInterface& table) {
    AwaitOutput(table);  // The prompt.
    if (table.LibSendLine(line) != VELM_DONE) throw std::runtime_error("the line was not sent");
    std::puts(AwaitOutput(table).c_str());
}

void Run(int count, char** arguments) {
    // The library is given the sink's address, so the sink is declared first and destroyed last.
    HostEventSink sink{OnEvent};
    const TerminalLibrary library(kTerminalLibraryName, &sink);
    // Declared after the library, which must outlive the terminal's window.
    const auto host = CreateHostWindow();

    library.Events->CreateTerminalWindow(host.get());
    // OnEvent must have run by the time CreateTerminalWindow returns.
    if (!terminal) throw std::runtime_error("the terminal window was not created");
    // The WM_SIZE sent while the host was being created found no terminal to fit, so the first fit
    // is made here.
    FitTerminal(host.get());
    SetFocus(terminal);
    if (count > kConnection) library.Table.LibCommand(arguments[kConnection]);

    // Needs all three arguments, a `count` of 4 or more; with fewer, the window stays open for the
    // user.
    if (count > kPicture) {
        PrintAnswerTo(arguments[kLine], library.Table);
        SaveScreenshot(host.get(), arguments[kPicture]);
    } else {
        RunMessageLoop();
    }
}

}  // namespace
}  // namespace velm

// Failures in Run arrive as exceptions, after its windows and library have been released, and
// become exit code 1.
int main(int count, char** arguments) {
    try {
        velm::Run(count, arguments);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo_host: %s\n", error.what());
        return 1;
    }
}
