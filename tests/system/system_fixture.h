// What the tests of the built library share.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/system/test_host.h"

namespace velm {

using Boxes = std::vector<ShownBox>;

inline const ShownBox kNoConnectionBox{"终端", "无法建立连接"};
inline const ShownBox kLinkLostBox{"终端", "连接中断"};

// GoogleTest finds this through the namespace of the argument. Without it, a failed comparison
// would not show the box in readable form.
inline void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << box.Caption << ": " << box.Text << (box.ErrorIcon ? " (error)" : "");
}

inline void PrintTo(const TermSize& size, std::ostream* out) {
    *out << size.columns << 'x' << size.rows;
}

// "line 7\r\nline 8\r\n" and so on.
inline std::string NumberedLines(int first, int count) {
    std::string lines;
    for (int number = first; number < first + count; ++number) {
        lines += "line " + std::to_string(number) + "\r\n";
    }
    return lines;
}

// As the toolbar and the host see it.
inline void ExpectConnected(const TestHost& host, bool connected) {
    const auto isEnabled = [&](TerminalCommand id) {
        return SendMessageA(host.Toolbar(), TB_ISBUTTONENABLED, static_cast<WPARAM>(id), 0) != 0;
    };
    EXPECT_EQ(isEnabled(TerminalCommand::Connect), !connected);
    EXPECT_EQ(isEnabled(TerminalCommand::LastConnection), !connected);
    EXPECT_EQ(isEnabled(TerminalCommand::Disconnect), connected);
    // Only whether there is a value counts here: an empty text still means a session.
    EXPECT_EQ(host.ReadOutput().has_value(), connected);
}

// The library is loaded.
class LibraryTest : public testing::Test {
protected:
    // Runs while the host and the device still exist. A test that expects a box must take it with
    // TakeBoxes, or it fails here.
    void TearDown() override {
        EXPECT_EQ(host.User.Boxes(), Boxes{}) << "boxes that the test did not expect";
        EXPECT_EQ(device.Misuses(), 0);
    }

    int Command(const char* command) const { return host.Table().LibCommand(command); }
    int SendLine(const char* line) const { return host.Table().LibSendLine(line); }
    void Show(std::string_view bytes) { ASSERT_TRUE(host.Show(device, bytes)); }
    // Returns when the view has handled the message, so callers need no pumping to see its direct
    // effects.
    LRESULT SendToView(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(host.View(), message, wParam, lParam);
    }

    // Declared before the host so that it is destroyed after it: the host's destructor closes the
    // window, which may still end a session with this device.
    ScriptedDevice device;
    TestHost host;
};

// ... and has its window.
class WindowTest : public LibraryTest {
protected:
    WindowTest() { host.CreateTerminal(); }
};

// ... and is logged in to the scripted device.
class SessionTest : public WindowTest {
protected:
    // Base constructors run first, so the library is loaded and the window stands by the time of
    // the login.
    SessionTest() { host.LogIn(); }
};

}  // namespace velm
