// The clipboard's text, in the ANSI code page. BeginCopy and FinishCopy, which write it, are
// declared in the engine's seam.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace velm {

// Holds the clipboard open for a window, unless someone else has it.
class Clipboard {
public:
    explicit Clipboard(HWND window) : open_(OpenClipboard(window) != FALSE) {}
    ~Clipboard() {
        if (open_) CloseClipboard();
    }
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    bool IsOpen() const { return open_; }

    // Nothing when the clipboard is not open or holds no text.
    std::optional<std::string> Text() const;

private:
    bool open_;
};

}  // namespace velm
