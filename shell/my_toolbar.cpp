#include "shell/my_toolbar.h"

namespace velm {

const MessageMap& CMyToolBar::GetMessageMap() const {
    static const MessageMap map{
        CXTPToolBar::GetMessageMap(),
        on::Message<WM_LBUTTONDOWN>(&CMyToolBar::OnLButtonDown),
        on::Message<WM_MOUSEMOVE>(&CMyToolBar::OnMouseMove),
    };
    return map;
}

// The frame hands the focus on, so that typing after a click goes to the terminal.
LRESULT CMyToolBar::OnLButtonDown() {
    ::SetFocus(GetParent(GetSafeHwnd()));
    return Default();
}

// The message loop is the host's, and offers us no messages to pre-translate.
LRESULT CMyToolBar::OnMouseMove() {
    PreTranslateMessage(MSG(GetCurrentMessage()));
    return Default();
}

}  // namespace velm
