/*
 * Reverses the screen by exchanging colour pairs in the settings, with one flag telling which way
 * round they are. All changes go through one toggle that is its own inverse: a lasting change runs
 * it once, a flash twice.
 */
#include "core/engine/commands/reverse_screen.h"

#include "core/engine/buffer/redraw.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/replies/palette.h"
#include "core/engine/seam/drawing.h"
#include "core/engine/seam/system.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

constexpr int kFlashMilliseconds = 10;

bool IsReversed() {
    return Settings.ColorFlags.Has(ColorFlag::ScreenReversed);
}

void ToggleReverseScreen(Urgency urgency) {
    FlushScreenUpdates();
    SwapColorPairs(Settings.VtColorPair, Settings.ReverseColorPair,
                   {&Settings.BoldColorPair, &Settings.BlinkColorPair, &Settings.UrlColorPair});
    Settings.ColorFlags.Set(ColorFlag::ScreenReversed, !IsReversed());
    SwapScreenColors();
    RefreshEraseBrush();
    UpdateWindowNow(urgency);
    NoteSlowOperation();
}

}  // namespace

void SetReverseScreen(bool reversed) {
    // A request for the state already in force must do nothing, for a second swap would undo the
    // first.
    if (reversed != IsReversed()) ToggleReverseScreen(Urgency::Normal);
}

void FlashScreen() {
    ToggleReverseScreen(Urgency::Momentary);
    Pause(kFlashMilliseconds);
    ToggleReverseScreen(Urgency::Momentary);
}

}  // namespace velm
