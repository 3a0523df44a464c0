// The library's face to the host: its exports, its two tables and its loading.
#include <pthread.h>
#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>

#include "connection/comm_protocol.h"
#include "framework/module_state.h"
#include "include/velm_terminal.h"
#include "shell/connect_dialog.h"
#include "shell/main_frame.h"
#include "shell/terminal_app.h"
#include "shell/terminal_doc.h"
#include "shell/terminal_view.h"

namespace velm {
namespace {

#ifndef _WIN64
static_assert(sizeof(HostEventRecord) == 36);
static_assert(offsetof(HostEventRecord, Title) == 8);
static_assert(offsetof(HostEventRecord, Window) == 16);
#endif

// The letter, three texts, the port, three separators and the NUL.
static_assert(VELM_CONNECTION_STRING_SIZE ==
              1 + 3 * TextField::kMaxLength + std::string_view("-2147483648").size() + 3 + 1);

// All but its window.
constexpr HostEventRecord kWindowEvent{.Kind = 3,
                                       .Reserved1 = 0,
                                       .Title = kTerminalTitle,
                                       .Code1 = 2786,
                                       .Window = nullptr,
                                       .Code2 = 211,
                                       .Code3 = 1,
                                       .Reserved2 = 0,
                                       .Reserved3 = 0};

HostEventSink* TheHostEventSink = nullptr;

HWND FrameWindow() {
    const CFrameWnd* frame = theApp.GetMainWnd();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

void CreateFrame(HWND parent) {
    CCreateContext context{&CVelm_TerminalView::kClass, std::make_shared<CVelm_TerminalDoc>()};
    if (!theApp.GetMainWnd()) theApp.SetMainWnd(std::make_unique<CMainFrame>());
    CFrameWnd& frame = *theApp.GetMainWnd();
    if (!frame.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {}, parent, 0, &context)) return;
    frame.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    frame.SendMessageToDescendants(WM_INITIALUPDATE);
}

void AnnounceWindow() {
    HostEventRecord record = kWindowEvent;
    record.Window = FrameWindow();
    if (TheHostEventSink) TheHostEventSink->OnEvent(VELM_EVENT_WINDOW_CREATED, &record);
}

void __cdecl CreateTerminalWindow(HWND parent) {
    EnterModule([&] {
        if (!FrameWindow()) {
            CreateFrame(parent);
        } else if (parent) {
            SetParent(FrameWindow(), parent);
        }
    });
    EnterModule(AnnounceWindow);
}

int __cdecl ExtraEventsSlot0() {
    return 1;
}

int __cdecl ExtraEventsSlot1() {
    return 1;
}

constexpr ExtraEventsInterface kExtraEvents{ExtraEventsSlot0, ExtraEventsSlot1,
                                            CreateTerminalWindow};

template <typename Operation>
int RunForHost(Operation operation) {
    return EnterModule(false, operation) ? VELM_DONE : VELM_NOT_DONE;
}

int __cdecl LibCommand(const char* command) {
    return RunForHost([&] {
        if (!TheTerminalView) return false;
        TheTerminalView->RunHostCommand(command);
        return true;
    });
}

int __cdecl LibSendLine(const char* line) {
    return RunForHost([&] { return line && CVelm_TerminalView::SendCommandLine(line); });
}

int __cdecl LibReadOutput(char* buffer, int size) {
    if (!buffer || size < 1) return VELM_NOT_DONE;
    return RunForHost([&] { return CVelm_TerminalView::ReadOutput({buffer, buffer + size}); });
}

void EditConnectionString(char* buffer) {
    if (buffer) {
        TheConnectDlg.LoadConnectionString(buffer);
        TheConnectDlg.SetSettingsMode(true);
    }
    if (TheConnectDlg.DoModal() != IDOK || !buffer) return;
    const std::string edited =
        TheConnectDlg.GetProtocolLetter() + TheConnectDlg.MakeConnectionString();
    buffer[edited.copy(buffer, VELM_CONNECTION_STRING_SIZE - 1)] = '\0';
}

// The compiler's run time, of which this module has its own copy, keeps two handles for a thread
// that it has met. It closes them when the thread ends, but not when the module goes first.
void CloseRuntimeThreadHandles() {
    CloseHandle(pthread_getevent());
    CloseHandle(pthread_gethandle(pthread_self()));
}

}  // namespace

// Velm_Terminal.def gives these their ordinals.
extern "C" {

void __cdecl ConfigConnect(char* buffer) {
    EnterModule([&] { EditConnectionString(buffer); });
}

const ExtraEventsInterface* __cdecl ExtraEvents_GetInterface(HostEventSink* sink) {
    TheHostEventSink = sink;
    return &kExtraEvents;
}

TerminalLibInterface* __cdecl GetVelmTerminalLibInterface(TerminalLibInterface* table) {
    if (table) *table = {LibCommand, LibSendLine, LibReadOutput};
    return table;
}

BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* processEnds) {
    if (reason == DLL_PROCESS_ATTACH) {
        return EnterModule(false, [] { return theApp.InitInstance(); });
    }
    // A session that is still open is left to the system: its reader thread has been ended, maybe
    // holding a lock, and the companion library has been shut down.
    if (reason == DLL_PROCESS_DETACH && processEnds) std::ignore = CurrentProtocol.release();
    if (reason == DLL_PROCESS_DETACH && !processEnds) CloseRuntimeThreadHandles();
    return TRUE;
}

}  // extern "C"

}  // namespace velm
