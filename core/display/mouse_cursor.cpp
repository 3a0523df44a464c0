/*
 * Applies the cursor and opacity settings to the window in Display.TerminalHwnd, which must exist
 * by then. The cursor is set on the window class, so it holds for other windows of that class too.
 */
#include "core/display/mouse_cursor.h"

#include <windows.h>

#include <array>

#include "core/engine/display_state.h"

namespace velm {
namespace {

struct NamedCursor {
    const char* Name;
    const char* Id;
};

}  // namespace

void SetMouseCursorByName(const std::string& name) {
    const std::array<NamedCursor, 4> cursors = {
        {{"ARROW", IDC_ARROW}, {"IBEAM", IDC_IBEAM}, {"CROSS", IDC_CROSS}, {"HAND", IDC_HAND}}};
    for (const NamedCursor& named : cursors) {
        if (lstrcmpiA(name.c_str(), named.Name) != 0) continue;
        // A shared cursor belongs to the system and must not be destroyed here.
        HANDLE cursor =
            LoadImageA(nullptr, named.Id, IMAGE_CURSOR, 0, 0, LR_SHARED | LR_DEFAULTSIZE);
        if (!cursor) return;
        SetClassLongPtrA(Display.TerminalHwnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

void ApplyCursorAndAlpha(const TerminalSettings& settings) {
    SetMouseCursorByName(settings.MouseCursorName);

    HWND window = Display.TerminalHwnd;
    const LONG style = GetWindowLongA(window, GWL_EXSTYLE);
    // Zero is what the call returns when it fails.
    if (style == 0) return;
    if (settings.WindowAlpha < kOpaque) {
        SetWindowLongA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
        // A layered window stays invisible until it has been given its opacity.
        SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(settings.WindowAlpha), LWA_ALPHA);
    } else {
        SetWindowLongA(window, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
        // The frame and contents must be painted again once the window is no longer layered.
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE);
    }
}

}  // namespace velm
