/*
 * Brings the terminal up in a fixed order, from keyboard and screen buffer to fonts, window size
 * and caret, and releases it again.
 */
#include "core/startup.h"

#include "core/display/caret.h"
#include "core/display/display_setup.h"
#include "core/display/fonts.h"
#include "core/display/mouse_cursor.h"
#include "core/engine/buffer/resize.h"
#include "core/engine/buffer/saved_screen.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/commands/reset.h"
#include "core/engine/seam/system.h"
#include "core/engine/terminal_settings.h"
#include "core/input/key_map.h"
#include "core/input/keyboard.h"

namespace velm {

bool InitTerminalDefaults(HWND terminal) {
    // Everything back to its default, including the key file name that StartTerminal reads.
    Settings = {};
    return StartTerminal(terminal);
}

bool StartTerminal(HWND terminal) {
    InitKeyboardState();
    // Must follow InitKeyboardState, which would throw away the map made here.
    SetKeyConfigFile();
    // On failure the display is not set up and the window handle is not recorded.
    if (!InitScreenBuffer()) return false;
    SetUpDisplay();
    Display.TerminalHwnd = terminal;
    ApplyCursorAndAlpha(Settings);
    SetRuntimeLocale(Settings.Locale);
    ResetEmulator();
    CreateTerminalFonts();
    ResizeTerminalToWindow(Display.ScreenColumns, Display.ScreenRows);
    SetTerminalActive(true);
    RecreateCaret();
    return true;
}

void ShutDownTerminal() {
    TearDownDisplay();
    FreeSavedScreen();
    FreeScreenBuffer();
    Display = {};
}

}  // namespace velm
