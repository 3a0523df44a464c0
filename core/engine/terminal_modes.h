// The modes that the device sets and that the keyboard, the display and the view also read.
// Only the engine writes them.
#pragma once

namespace velm {

struct TerminalModes {
    bool EscKeyMode = false;  // The Esc key sends its application form.
    bool AppCursorKeys = false;
    bool AppKeypad = false;
    bool AutoRepeat = false;
    bool EightBitReplies = false;

    // The scroll region, inclusive. It ends above the status line, except while the cursor is in
    // that line, which then is the whole region.
    int ScrollTop = 0;
    int ScrollBottom = 0;
    int StatusRows = 0;  // 0 or 1. The status line is the page's last row.

    int SavedScreenColumns = 0;
    int SavedScreenRows = 0;

    bool SelectionActive = false;
    bool WrapPending = false;  // The next character wraps first.
};

inline TerminalModes Modes;

}  // namespace velm
