/*
 * Loads a private copy of the terminal library, gives it a parent window and runs the message loop
 * that both need. The library announces its windows through a plain callback without context, so
 * `theHost` leads back to the one live host. View and Toolbar are looked up anew at each call and
 * so follow a window that is replaced. Show and AwaitOutput dispatch messages until what they wait
 * for has happened or the patience runs out.
 */
#include "tests/system/test_host.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "tests/support/byte_streams.h"
#include "tests/system/built_files.h"

namespace velm {
namespace {

constexpr SIZE kParentSize{1100, 800};
constexpr int kViewId = 0xE900;
constexpr int kToolbarId = 0xE800;
constexpr DWORD kIdleMs = 5;
constexpr UINT kRunActionMessage = WM_APP;

// Still null while the parent window is created, which is why ParentProc checks it. RecordEvent
// need not, as the library is loaded after this is set and unloaded before it is cleared.
TestHost* theHost = nullptr;

int __cdecl RecordEvent(int event, HostEventRecord* record) {
    if (event == VELM_EVENT_WINDOW_CREATED) theHost->Events.push_back(*record);
    return 0;
}

HostEventSink sink{RecordEvent};

std::filesystem::path MakePrivateFolder() {
    auto folder =
        std::filesystem::temp_directory_path() / ("velm" + std::to_string(GetCurrentProcessId()));
    // The process number keeps test processes that run side by side apart. A process that ended
    // without cleaning up may have left a folder under the same number.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(BuiltFile("bin", kTerminalLibraryName),
                               folder / kTerminalLibraryName);
    return folder;
}

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The system uses the low four bits of the command itself, so they must go before a comparison
    // with SC_CLOSE and the like.
    constexpr WPARAM kCommandBits = 0xFFF0;
    if (message == WM_SYSCOMMAND && theHost != nullptr) {
        theHost->SystemCommands.push_back(wParam & kCommandBits);
    }
    if (message != kRunActionMessage) return DefWindowProcA(window, message, wParam, lParam);
    using Action = std::function<void()>;
    // Takes over the function that Post allocated and frees it after its one run.
    const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
    (*action)();
    return 0;
}

HWND CreateParentWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ParentProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    windowClass.lpszClassName = "VelmTestHost";
    // Fails for every host after the first in a process, which does no harm: the class of that
    // name is still registered.
    RegisterClassA(&windowClass);
    return CreateWindowA(windowClass.lpszClassName, "Test host",
                         WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, kParentSize.cx,
                         kParentSize.cy, nullptr, nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

TestHost::TestHost() : folder_(MakePrivateFolder()), parent_(CreateParentWindow()) {
    theHost = this;
    LoadLibraryAnew();
}

TestHost::~TestHost() {
    // The terminal goes with its parent, so this must come while the library's window code is
    // loaded. Unloading then releases the file for removal, whose errors are ignored because a
    // destructor must not throw.
    parent_.reset();
    UnloadLibrary();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    theHost = nullptr;
}

void TestHost::LoadLibraryAnew() {
    library_.emplace((folder_ / kTerminalLibraryName).string(), &sink);
}

const TerminalLibrary& TestHost::Library() const {
    return library_.value();
}

std::string TestHost::IniText() const {
    std::ifstream file(IniPath());
    return {std::istreambuf_iterator<char>(file), {}};
}

void TestHost::CreateTerminal() {
    Library().Events->CreateTerminalWindow(Parent());
    // The window is announced during the call above. If it was not, Frame() is null or an old
    // handle, and a destroyed frame has no view.
    if (!View()) throw std::runtime_error("no terminal window was announced");
    Resize(kTerminalSize);
    SetForegroundWindow(Parent());
    SetFocus(View());
    Pump();
}

void TestHost::Resize(SIZE size) const {
    MoveWindow(Frame(), 0, 0, size.cx, size.cy, TRUE);
}

HWND TestHost::View() const {
    return GetDlgItem(Frame(), kViewId);
}

HWND TestHost::Toolbar() const {
    return GetDlgItem(Frame(), kToolbarId);
}

bool TestHost::DispatchNext() {
    MSG message{};
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (!Swallow || !Swallow(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The timer has been dispatched all the same. It counts as the end so that a frequent one
    // cannot keep Pump going for ever.
    return message.message != WM_TIMER;
}

void TestHost::Pump() {
    while (DispatchNext()) {
    }
}

bool TestHost::PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Wakes after 5 ms even without a message, since the condition may depend on another
        // thread.
        MsgWaitForMultipleObjectsEx(0, nullptr, kIdleMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        DispatchNext();
    }
    return true;
}

void TestHost::Post(std::function<void()> action) const {
    PostMessageA(Parent(), kRunActionMessage, 0,
                 reinterpret_cast<LPARAM>(new std::function(std::move(action))));
}

void TestHost::Run(TerminalCommand command) const {
    SendMessageA(Frame(), WM_COMMAND, static_cast<WPARAM>(command), 0);
}

RemoteHostSettings TestHost::SomeLogin() {
    RemoteHostSettings login;
    login.FromText("board\a2222\aroot\aopen-sesame");
    return login;
}

void TestHost::LogIn(const RemoteHostSettings& login) {
    // Set before the command, because the modal dialog runs inside Run. The login is copied, so
    // the handler does not depend on the caller's object.
    User.OnNextDialog = [login](const ShownDialog& dialog) {
        dialog.Enter(login);
        dialog.Press(IDOK);
    };
    Run(TerminalCommand::Connect);
    SetFocus(View());
}

bool TestHost::Show(ScriptedDevice& device, std::string_view bytes) {
    device.Say(bytes);
    return PumpUntil([&] { return device.IsDrained(); });
}

std::optional<std::string> TestHost::ReadOutput(int size) const {
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    // The buffer starts uninitialised and is read only after success, up to the first null
    // character.
    if (Table().LibReadOutput(buffer.get(), size) != VELM_DONE) return std::nullopt;
    return buffer.get();
}

bool TestHost::AwaitOutput(std::string_view part) {
    return PumpUntil([&] { return ReadOutput().value_or("").find(part) != std::string::npos; });
}

}  // namespace velm
