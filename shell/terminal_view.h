// The terminal window: it turns messages into calls of the core, and runs the session.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/engine/selection/selection.h"
#include "framework/view.h"
#include "shell/output_capture.h"

namespace velm {

// Names the terminal to the host, and heads the view's boxes.
inline constexpr char kTerminalTitle[] = "终端";

// Each handler takes the TerminalLock while it uses the core. One that runs a modal loop keeps its
// object (see ModuleScope), but may find its window gone.
class CVelm_TerminalView final : public CView {
public:
    static constexpr CRuntimeClass kClass{"CVelm_TerminalView", MakeObject<CVelm_TerminalView>};
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }

    // view_session.cpp
    void RunHostCommand(const char* command);

    // view_command_line.cpp. Any thread may call these, so they look the view up after every pause.
    static bool SendCommandLine(std::string_view line);
    static bool ReadOutput(std::span<char> buffer);

    // view_keyboard.cpp
    static void TypeCharacter(std::string_view character, UINT repeatCount);

private:
    // Tells the connections of all windows apart.
    using ConnectionNumber = std::uint32_t;

    // terminal_view.cpp
    const MessageMap& GetMessageMap() const override;
    bool HasWindow() const { return GetSafeHwnd() != nullptr; }
    int OnCreate(const CREATESTRUCTA& creation);
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnMove();
    void OnPaint();
    bool OnEraseBkgnd();
    void OnTimer(UINT_PTR id);

    // view_keyboard.cpp
    void OnSetFocus();
    void OnKillFocus();
    void OnChar(UINT character, UINT repeatCount, UINT flags);
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    void OnKeyUp(UINT key);
    void OnSysKeyDown(UINT key, UINT repeatCount, UINT flags);
    void OnSysKeyUp(UINT key, UINT repeatCount, UINT flags);

    // view_scrolling.cpp
    static void ApplyScrollOnInputRule();
    void OnVScroll(UINT code, UINT position);
    void OnHScroll(UINT code, UINT position);
    bool OnMouseWheel(UINT flags, int delta, POINT point);

    // view_mouse.cpp
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonDblClk(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnCaptureChanged(WPARAM, LPARAM newOwner);
    void OnMouseButtonDown(POINT point);
    bool IsTripleClick(POINT point) const;
    void HoldMouse(SelectionUnit unit);
    void BeginMouseDrag(SelectionUnit unit);
    void EndMouseDrag();
    void AutoScroll();

    // view_menu.cpp
    void OnContextMenu(HWND window, POINT point);
    void OnCopy();
    void OnPaste();
    void OnClearScreen();
    void ClearScrollback();

    // view_session.cpp
    void OnConnect();
    void OnLastConnection();
    void OnConnectionLost();
    void OnUpdateConnect(CCmdUI& button) { button.Enable(!connected_); }
    void OnUpdateDisconnect(CCmdUI& button) { button.Enable(connected_); }
    // These take a connection string with its letter.
    bool ConnectWith(std::string_view connection, std::string& error);
    bool StartSessionOrShowError(std::string_view connection);
    void StartSession();
    void StopSession();
    static void CloseProtocol();
    static void RefreshToolBar();
    void ShowError(const std::string& text) const;

    // view_command_line.cpp
    static CVelm_TerminalView* ConnectedView();
    static CVelm_TerminalView* ViewWith(ConnectionNumber connection);

    // None while the left button is up.
    SelectionUnit dragUnit_ = SelectionUnit::None;
    // Set while a further click there would be a triple click.
    std::optional<POINT> doubleClickPoint_;
    // The first half of a typed character.
    std::string leadByte_;
    // The last press of F10 went to the device, so its release does too.
    bool deviceHasF10_ = false;

    // Other threads use these, so they change only under the TerminalLock.
    bool connected_ = false;
    ConnectionNumber connection_ = 0;
    OutputCapture capture_;
};

// Null while there is no terminal window. Changes under the TerminalLock, on the window's thread.
inline CVelm_TerminalView* TheTerminalView = nullptr;

}  // namespace velm
