// The private messages and timers of the terminal's windows.
#pragma once

namespace velm {

inline constexpr unsigned kFirstPrivateMessage = 0x0400;  // WM_USER

inline constexpr unsigned WM_KEYCODE_COMMAND = kFirstPrivateMessage + 1;
inline constexpr unsigned WM_CONNECTION_LOST = kFirstPrivateMessage + 18;
inline constexpr unsigned WM_REFRESH_TOOLBAR = kFirstPrivateMessage + 19;

enum ViewTimer : unsigned {
    IDT_POLL = 0,
    IDT_DBLCLK = 4,
    IDT_AUTOSCROLL = 5,
    IDT_CARET_BLINK = 7,
    IDT_PASTE_DELAY = 11,
};

}  // namespace velm
