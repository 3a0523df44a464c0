// A window and the object that handles its messages.
#pragma once

#include <windows.h>

#include <string>

#include "framework/command_target.h"

namespace velm {

// Sent to the windows of a frame once all of them exist.
inline constexpr UINT WM_INITIALUPDATE = 0x0364;

// The results of a WM_CREATE handler.
inline constexpr int kCreated = 0;
inline constexpr int kCreationRefused = -1;

std::string GetTextOf(HWND window);

class CWnd : public CCmdTarget {
public:
    // A window that is still there no longer calls into the module.
    ~CWnd() override;

    // Null for a window that no object is attached to.
    static CWnd* FromHandlePermanent(HWND window);

    // Null before the window is created and after it is destroyed.
    HWND GetSafeHwnd() const { return window_; }

    // Without a class name the window gets a class named after the run-time class. `parameter`
    // reaches WM_CREATE as lpCreateParams. Fails while the object has a window.
    bool Create(const char* className, const char* title, DWORD style, const RECT& rect,
                HWND parent, UINT id, void* parameter = nullptr);
    // Takes the messages of a window of a foreign class before its own procedure does.
    bool SubclassWindow(HWND window);

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // To the children and their children, as far as objects are attached to them.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::string GetText() const { return GetTextOf(window_); }
    void SetText(const std::string& text) const;
    // Does not reposition the window.
    void ModifyStyleEx(DWORD remove, DWORD add) const;
    void SetFocus() const;

    // Gives the object a look at a message before it is handled.
    virtual void PreTranslateMessage(const MSG& /*message*/) {}

protected:
    const MessageMap& GetMessageMap() const override;

    // May change how the window is created; false refuses the creation.
    virtual bool PreCreateWindow(CREATESTRUCTA& /*creation*/) { return true; }
    // May change the class that is registered for windows created without a class name.
    virtual void PreRegisterClass(WNDCLASSA& /*windowClass*/) const {}
    // False leaves the command to the default processing.
    virtual bool OnCommand(UINT id, UINT code);
    // The window has gone.
    virtual void PostNcDestroy() {}

    // The message that is being handled, and the default processing of it.
    const MSG& GetCurrentMessage() const { return current_; }
    LRESULT Default();

private:
    static LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR object);

    bool RegisterOwnClass() const;
    bool Attach(HWND window);
    void Detach();
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleCurrentMessage();

    LRESULT OnCommandMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotifyMessage(WPARAM wParam, LPARAM lParam);
    void OnNcDestroy();

    HWND window_ = nullptr;
    bool subclassed_ = false;
    MSG current_{};
};

}  // namespace velm
