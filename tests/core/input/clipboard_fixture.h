// The terminal in a window, and the real clipboard as another program would use it.
#pragma once

#include <cstring>
#include <optional>

#include "core/input/clipboard.h"
#include "core/input/paste.h"
#include "tests/core/window_fixture.h"

namespace velm {

// 中文, as the device says it. A literal here would be in the ANSI code page.
inline const std::string kChineseUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";

class ClipboardTest : public WindowTest {
protected:
    ~ClipboardTest() override { EndPaste(); }

    // Makes these bytes, with nothing added, all that the clipboard holds.
    static void Offer(UINT format, std::string_view bytes) {
        const Clipboard clipboard(Terminal());
        ASSERT_TRUE(clipboard.IsOpen());
        EmptyClipboard();
        Add(format, bytes);
    }

    // The clipboard must be open.
    static void Add(UINT format, std::string_view bytes) {
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        ASSERT_TRUE(SetClipboardData(format, block));
    }

    static std::optional<std::wstring> UnicodeOnClipboard() {
        const Clipboard clipboard(Terminal());
        const HGLOBAL block = GetClipboardData(CF_UNICODETEXT);
        if (block == nullptr) return std::nullopt;
        std::wstring text = static_cast<const wchar_t*>(GlobalLock(block));
        GlobalUnlock(block);
        return text;
    }
};

}  // namespace velm
