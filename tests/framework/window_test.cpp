/*
 * Sends raw messages to a window and checks what its handlers receive, what they return and what
 * happens when they throw. The message map ties each message to a member function, and the map's
 * dispatch unpacks wParam and lParam into that function's parameters. Handlers store these in
 * Arguments, where the test reads them after Send returns.
 */
#include "framework/window.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/framework/windowing.h"

namespace velm {
namespace {

class CRecordingWnd : public CWnd {
public:
    bool CreateIn(HWND parent) { return Create(nullptr, "title", WS_CHILD, {}, parent, 1); }

    bool ThrowsOnCreate = false;
    std::vector<int> Arguments;

protected:
    const MessageMap& GetMessageMap() const override {
        // Built once, at the first message. The base class's map comes first, for messages not
        // listed here.
        static const MessageMap map{
            CWnd::GetMessageMap(),
            on::Message<WM_CREATE>(&CRecordingWnd::OnCreate),
            on::Message<WM_KEYDOWN>(&CRecordingWnd::OnKeyDown),
            on::Message<WM_KEYUP>(&CRecordingWnd::OnKeyUp),
            on::Message<WM_MOUSEMOVE>(&CRecordingWnd::OnMouseMove),
            on::Message<WM_MOUSEWHEEL>(&CRecordingWnd::OnMouseWheel),
            on::Message<WM_GETTEXTLENGTH>(&CRecordingWnd::OnGetTextLength),
            on::Message<WM_APP>(&CRecordingWnd::Throw),
        };
        return map;
    }

private:
    void Throw() { throw std::runtime_error("from a handler"); }
    void OnCreate() {
        if (ThrowsOnCreate) Throw();
    }
    void OnKeyDown(int key, int count, int flags) { Arguments = {key, count, flags}; }
    void OnKeyUp(int key) { Arguments = {key}; }
    void OnMouseMove(int flags, POINT point) { Arguments = {flags, point.x, point.y}; }
    void OnMouseWheel(int flags, int delta, POINT point) { Arguments = {flags, delta, point.x}; }
    LRESULT OnGetTextLength() {
        // The handler of this nested message throws, but the exception must not reach this line.
        // Default then has to answer the outer message again: 5, the length of "title".
        Send(WM_APP);
        return Default();
    }
};

class WindowTest : public testing::Test {
protected:
    // Declared before window_, so the host is destroyed after it.
    UniqueWindow host_ = MakeHostWindow();
    CRecordingWnd window_;
};

TEST_F(WindowTest, HandlersGetTypedArguments) {
    ASSERT_TRUE(window_.CreateIn(host_.get()));
    const struct {
        UINT Message;
        WPARAM First;
        LPARAM Second;
        std::vector<int> Arguments;
    } cases[] = {
        {WM_KEYDOWN, VK_UP, MAKELPARAM(3, 0xC148), {VK_UP, 3, 0xC148}},
        {WM_KEYUP, VK_UP, MAKELPARAM(1, 0xC148), {VK_UP}},
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -7), {MK_LBUTTON, -5, -7}},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -240), MAKELPARAM(-9, 4), {MK_SHIFT, -240, -9}},
    };
    for (const auto& c : cases) {
        window_.Send(c.Message, c.First, c.Second);
        EXPECT_EQ(window_.Arguments, c.Arguments) << c.Message;
    }
}

TEST_F(WindowTest, DefaultProcessesTheOuterMessageAfterANestedOneHasThrown) {
    ASSERT_TRUE(window_.CreateIn(host_.get()));
    EXPECT_EQ(window_.Send(WM_GETTEXTLENGTH), 5);
}

TEST_F(WindowTest, AnExceptionRefusesTheCreationAndAnObjectTakesOneWindow) {
    window_.ThrowsOnCreate = true;
    // A throw during WM_CREATE makes the creation fail and leaves the object without a window, so
    // the same object can be used again below. Once it has a window, another creation is refused.
    EXPECT_FALSE(window_.CreateIn(host_.get()));
    EXPECT_EQ(window_.GetSafeHwnd(), nullptr);

    window_.ThrowsOnCreate = false;
    EXPECT_TRUE(window_.CreateIn(host_.get()));
    EXPECT_FALSE(window_.CreateIn(host_.get()));
}

}  // namespace
}  // namespace velm
