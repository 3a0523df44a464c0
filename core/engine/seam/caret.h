// The caret, as the engine uses it. Defined like drawing.h.
#pragma once

namespace velm {

bool IsCaretShown();
// Hiding twice needs only one show.
void HideTerminalCaret();
void ShowTerminalCaret();
// The cursor's shape or blinking has changed.
void RecreateCaret();
// Unless `always`, only while the cursor is drawn as an outline.
void InvalidateCursorCell(bool always);

// Keeps the caret out of the way of drawing.
class CaretHider {
public:
    CaretHider() {
        if (wasShown_) HideTerminalCaret();
    }
    ~CaretHider() {
        if (wasShown_) ShowTerminalCaret();
    }
    CaretHider(const CaretHider&) = delete;
    CaretHider& operator=(const CaretHider&) = delete;

private:
    bool wasShown_ = IsCaretShown();
};

}  // namespace velm
