// A host for tests and benchmarks. It knows the built library only from outside, and loads a copy
// of it from a private folder, so that each one starts afresh and has an INI file of its own.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/system/modal_user.h"
#include "tests/system/scripted_device.h"
#include "tools/terminal_library.h"

namespace velm {

// As a host knows them: by number.
enum class TerminalCommand {
    Connect = 32771,
    Disconnect = 32772,
    Copy = 32774,
    Paste = 32775,
    ClearScreen = 32777,
    ClearScrollback = 32779,
    LastConnection = 32780,
};

// One at a time. What cannot be done throws, so that it needs no test framework.
class TestHost {
public:
    static constexpr SIZE kTerminalSize{720, 460};
    static constexpr int kLargeRead = 1 << 20;

    // Loads the library and opens the host's own window.
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // The library
    void LoadLibraryAnew();
    void UnloadLibrary() { library_.reset(); }
    const TerminalLibrary& Library() const;
    const TerminalLibInterface& Table() const { return Library().Table; }
    std::string IniPath() const { return (folder_ / "Pradix.ini").string(); }
    std::string IniText() const;

    // The windows. CreateTerminal also sizes the terminal and gives it the focus.
    void CreateTerminal();
    void DestroyTerminal() const { DestroyWindow(Frame()); }
    void Resize(SIZE size) const;
    HWND Parent() const { return parent_.get(); }
    HWND Frame() const { return Events.empty() ? nullptr : Events.back().Window; }
    HWND View() const;
    HWND Toolbar() const;

    // The message loop. False once nothing but timers is left, which come last.
    bool DispatchNext();
    void Pump();
    // False when the condition did not come true, however long one waited.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);
    // Has the next message loop, whoever's it is, run `action`.
    void Post(std::function<void()> action) const;

    // The session
    void Run(TerminalCommand command) const;
    // Through the dialog, with whichever companion library is loaded or can be found.
    void LogIn(const RemoteHostSettings& login = SomeLogin());
    static RemoteHostSettings SomeLogin();
    // Has the device say it, and waits until the terminal has taken it.
    [[nodiscard]] bool Show(ScriptedDevice& device, std::string_view bytes);
    // Nothing when LibReadOutput refuses.
    std::optional<std::string> ReadOutput(int size = kLargeRead) const;
    [[nodiscard]] bool AwaitOutput(std::string_view part);

    ModalUser User;
    std::vector<HostEventRecord> Events;
    // Sees each message of the loop first, as a host's accelerators do. True swallows it.
    std::function<bool(const MSG&)> Swallow;
    // What the host's window was asked to do (SC_CLOSE, SC_KEYMENU...), as the system's default
    // handling of keys in the terminal asks it.
    std::vector<WPARAM> SystemCommands;

private:
    std::filesystem::path folder_;
    std::optional<TerminalLibrary> library_;
    Owner<HWND, DestroyWindow> parent_;
};

}  // namespace velm
