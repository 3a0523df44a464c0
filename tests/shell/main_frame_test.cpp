#include "shell/main_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/display_state.h"
#include "core/engine/window_messages.h"
#include "framework/module_state.h"
#include "resources/resource.h"
#include "shell/terminal_app.h"
#include "tests/framework/windowing.h"
#include "tests/system/window_queries.h"
#include "win32/gdi.h"

namespace velm {
namespace {

using Log = std::vector<std::string>;

// The document handles both, the view only the first.
enum : UINT { kViewCommand = 100, kDocumentCommand };

// What the objects under test did; it outlives them.
Log Events;

class CTestDoc : public CDocument {
public:
    ~CTestDoc() override { Events.emplace_back("document deleted"); }

protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            CDocument::GetMessageMap(),
            on::Command(kViewCommand, &CTestDoc::Note),
            on::Command(kDocumentCommand, &CTestDoc::Note),
        };
        return map;
    }

private:
    void Note() { Events.emplace_back("document"); }
};

class CTestView : public CView {
public:
    static constexpr CRuntimeClass kClass{"CTestView", MakeObject<CTestView>};
    static constexpr SIZE kFirstSize{320, 200};

    ~CTestView() override { Events.emplace_back("view deleted"); }
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }

    bool Connected = false;
    std::function<void()> WhileConnecting = [] {};
    std::function<void(int, int)> WhenSized = [](int, int) {};

protected:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            CView::GetMessageMap(),
            on::Message<WM_CREATE>(&CTestView::OnCreate),
            on::Message<WM_SIZE>(&CTestView::OnSize),
            on::Command(kViewCommand, &CTestView::Note),
            on::Command(ID_TERM_CONNECT, &CTestView::OnConnect),
            on::Update(ID_TERM_CONNECT, &CTestView::OnUpdateConnect),
            on::Update(ID_TERM_DISCONNECT, &CTestView::OnUpdateDisconnect),
        };
        return map;
    }

private:
    int OnCreate(const CREATESTRUCTA& creation) {
        MoveWindow(GetSafeHwnd(), 0, 0, kFirstSize.cx, kFirstSize.cy, FALSE);
        GetParentFrame()->SetActiveView(this);
        return CView::OnCreate(creation);
    }
    void OnSize(UINT, int width, int height) { WhenSized(width, height); }
    void Note() { Events.emplace_back("view"); }
    void OnConnect() {
        WhileConnecting();
        Connected = true;
        Events.emplace_back("connected");
    }
    void OnUpdateConnect(CCmdUI& state) { state.Enable(!Connected); }
    void OnUpdateDisconnect(CCmdUI& state) { state.Enable(Connected); }
};

void Grow(HWND window, int dx, int dy) {
    const RECT rect = WindowRectOf(window);
    SetWindowPos(window, nullptr, 0, 0, WidthOf(rect) + dx, HeightOf(rect) + dy,
                 SWP_NOMOVE | SWP_NOZORDER);
}

class MainFrameTest : public testing::Test {
protected:
    void SetUp() override {
        Events.clear();
        CCreateContext context{&CTestView::kClass, std::make_shared<CTestDoc>()};
        theApp.SetMainWnd(std::make_unique<CMainFrame>());
        CFrameWnd& frame = *theApp.GetMainWnd();
        ASSERT_TRUE(
            frame.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {}, host_.get(), 0, &context));
        frame.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
        frame.SendMessageToDescendants(WM_INITIALUPDATE);
        frame_ = frame.GetSafeHwnd();
        bar_ = GetDlgItem(frame_, AFX_IDW_TOOLBAR);
        view_ = static_cast<CTestView*>(frame.GetActiveView());
    }

    void ResizeFrame(int width, int height) const { MoveWindow(frame_, 0, 0, width, height, TRUE); }

    // The command of the enabled one of the two buttons; 0 for both or neither.
    UINT EnabledButton() const {
        const bool connect = SendMessageA(bar_, TB_ISBUTTONENABLED, ID_TERM_CONNECT, 0);
        const bool disconnect = SendMessageA(bar_, TB_ISBUTTONENABLED, ID_TERM_DISCONNECT, 0);
        if (connect == disconnect) return 0;
        return connect ? ID_TERM_CONNECT : ID_TERM_DISCONNECT;
    }

    POINT MiddleOf(UINT command) const {
        RECT rect{};
        SendMessageA(bar_, TB_GETRECT, command, reinterpret_cast<LPARAM>(&rect));
        return {rect.left + WidthOf(rect) / 2, rect.top + HeightOf(rect) / 2};
    }

    void ClickButton(UINT command) const {
        const POINT point = MiddleOf(command);
        SendMessageA(bar_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        SendMessageA(bar_, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    void ExpectViewFillsWhatTheBarLeaves() const {
        const RECT frame = WindowRectOf(frame_);
        const RECT bar = WindowRectOf(bar_);
        const RECT view = WindowRectOf(view_->GetSafeHwnd());
        const RECT wantedBar{frame.left, frame.top, frame.right, view.top};
        const RECT wantedView{frame.left, bar.bottom, frame.right, frame.bottom};
        EXPECT_GT(HeightOf(bar), 15);
        EXPECT_TRUE(EqualRect(&bar, &wantedBar));
        EXPECT_TRUE(EqualRect(&view, &wantedView));
    }

    UniqueWindow host_ = MakeHostWindow();
    HWND frame_ = nullptr;
    HWND bar_ = nullptr;
    CTestView* view_ = nullptr;
};

TEST_F(MainFrameTest, ACommandStopsAtTheFirstTargetThatHandlesIt) {
    SendMessageA(frame_, WM_COMMAND, kViewCommand, 0);
    SendMessageA(frame_, WM_COMMAND, kDocumentCommand, 0);
    SendMessageA(frame_, WM_COMMAND, MAKEWPARAM(kViewCommand, 1), 0);  // From an accelerator.
    view_->Send(WM_COMMAND, kDocumentCommand);
    EXPECT_EQ(Events, (Log{"view", "document", "view", "document"}));
}

TEST_F(MainFrameTest, TheAboutCommandReachesTheApplication) {
    const DialogScripts user{[&](HWND box) {
        EXPECT_EQ(TextOf(box), "About Velm_Terminal");
        const std::vector<HWND> controls = ChildrenOf(box);
        EXPECT_NE(SendMessageA(controls.at(0), STM_GETICON, 0, 0), 0);
        EXPECT_EQ(TextOf(controls.at(1)), "Velm_Terminal, Version 1.0");
        EXPECT_FALSE(IsWindowEnabled(host_.get()));
        Click(box, IDOK);
    }};
    SendMessageA(frame_, WM_COMMAND, ID_APP_ABOUT, 0);
    EXPECT_TRUE(IsWindowEnabled(host_.get()));
}

TEST_F(MainFrameTest, ButtonsFollowTheViewWithoutIdleTime) {
    ResizeFrame(400, 300);
    EXPECT_EQ(EnabledButton(), ID_TERM_CONNECT);

    SetFocus(host_.get());
    ClickButton(ID_TERM_CONNECT);
    EXPECT_EQ(EnabledButton(), ID_TERM_DISCONNECT);
    EXPECT_EQ(GetFocus(), view_->GetSafeHwnd());

    view_->Connected = false;
    SendMessageA(frame_, WM_REFRESH_TOOLBAR, 0, 0);
    EXPECT_EQ(EnabledButton(), ID_TERM_CONNECT);

    view_->Send(WM_COMMAND, ID_TERM_CONNECT);
    EXPECT_EQ(EnabledButton(), ID_TERM_DISCONNECT);

    view_->Connected = false;
    view_->UpdateCommandButtons();
    EXPECT_EQ(EnabledButton(), ID_TERM_CONNECT);
}

TEST_F(MainFrameTest, TheMouseOnAButtonBringsUpItsToolTip) {
    ResizeFrame(400, 300);
    const auto tips = reinterpret_cast<HWND>(SendMessageA(bar_, TB_GETTOOLTIPS, 0, 0));
    const std::pair<UINT, std::string> buttons[] = {
        {ID_TERM_LAST_CONNECTION, "最近一次连接"},
        {ID_TERM_CONNECT, "连接"},
        {ID_TERM_DISCONNECT, "断开"},
    };
    for (const auto& [command, text] : buttons) {
        POINT point = MiddleOf(command);
        ClientToScreen(bar_, &point);
        SetCursorPos(point.x, point.y);
        char shown[80] = "";
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        const UINT wanted = command;
        ASSERT_TRUE(PumpUntil([&] {
            tool.lpszText = nullptr;
            return IsWindowVisible(tips) &&
                   SendMessageA(tips, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) &&
                   tool.uId == wanted;
        }));
        tool.lpszText = shown;
        SendMessageA(tips, TTM_GETTEXTA, sizeof shown, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(shown, text);
    }
    SetCursorPos(0, 0);
}

TEST_F(MainFrameTest, TheViewKeepsItsSizeUntilTheFrameHasRoom) {
    const RECT first = WindowRectOf(view_->GetSafeHwnd());
    EXPECT_EQ(WidthOf(first), CTestView::kFirstSize.cx);
    EXPECT_EQ(HeightOf(first), CTestView::kFirstSize.cy);

    ResizeFrame(500, 400);
    ExpectViewFillsWhatTheBarLeaves();
}

TEST_F(MainFrameTest, AViewThatRoundsItsSizeHasTheLastWord) {
    constexpr int kCell = 16;
    int sizeEvents = 0;
    view_->WhenSized = [&](int width, int height) {
        ++sizeEvents;
        if (width % kCell == 0 && height % kCell == 0) return;
        Grow(view_->GetSafeHwnd(), -width % kCell, -height % kCell);
        Grow(Display.FrameHwnd, -width % kCell, -height % kCell);
    };
    ResizeFrame(30 * kCell + 5, 401);
    EXPECT_EQ(sizeEvents, 2);
    EXPECT_EQ(WidthOf(WindowRectOf(frame_)), 30 * kCell);
    ExpectViewFillsWhatTheBarLeaves();
}

TEST_F(MainFrameTest, ObjectsOutliveAHandlerInWhichTheHostDestroysThem) {
    ResizeFrame(400, 300);
    const DialogScripts user{[&](HWND) {
        host_.reset();
        EXPECT_EQ(theApp.GetMainWnd(), nullptr);
        EXPECT_EQ(Display.FrameHwnd, nullptr);
    }};
    view_->WhileConnecting = [&] { SendMessageA(frame_, WM_COMMAND, ID_APP_ABOUT, 0); };
    ClickButton(ID_TERM_CONNECT);
    EXPECT_EQ(Events, (Log{"connected", "view deleted", "document deleted"}));
}

TEST_F(MainFrameTest, ObjectsOutliveACallFromTheHostInWhichTheyAreDestroyed) {
    EnterModule([&] {
        host_.reset();
        Events.emplace_back(view_->GetSafeHwnd() == nullptr ? "window gone" : "window left");
    });
    EXPECT_EQ(Events, (Log{"window gone", "view deleted", "document deleted"}));
}

}  // namespace
}  // namespace velm
