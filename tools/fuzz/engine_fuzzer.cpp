// Feeds the engine arbitrary bytes under arbitrary settings, between resizes and the things that a
// user does, and checks its invariants after every step.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/resize.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/buffer/status_line.h"
#include "core/engine/commands/reset.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/replies/mouse_reports.h"
#include "core/engine/seam/viewport.h"
#include "core/engine/selection/selection.h"
#include "core/engine/selection/selection_copy.h"
#include "core/engine/selection/url_opening.h"
#include "core/engine/sending/send_path.h"
#include "tools/windowless/invariants.h"
#include "tools/windowless/windowless.h"

namespace velm {
namespace {

// Small rings run fast and wrap often.
constexpr int kMaxLines = 60;
constexpr int kMaxRows = 30;
// Half of the widths stay within this, so that lines wrap often.
constexpr int kNarrow = 12;
constexpr int kLastTerminalId = 13;
constexpr std::size_t kMaxTypedLength = 16;

// One run of the fuzzer. Each choice is drawn from the input, so the same bytes replay the same
// steps. Adding, removing or reordering draws changes what inputs saved earlier do.
class Scenario {
public:
    Scenario(const std::uint8_t* data, std::size_t size) : data_(data, size) {}

    void Run() {
        // Must come before the first step, since Receive feeds its input through this pointer.
        device_ = &StartWindowlessTerminal(AnySettings());
        Windowless.RecordsDrawing = true;
        Connection.Telnet = AnyBool();
        Connection.LineEditMode = AnyBool();
        // Ends for any input, because each step draws at least the one byte of its first AnyBool.
        while (data_.remaining_bytes() > 0) {
            Step();
            // Keeps the recorded drawing from piling up over a long run.
            Windowless.DrawnRuns.clear();
            if (const std::string_view broken = BrokenInvariant(); !broken.empty()) {
                std::cerr << "Broken invariant: " << broken << '\n';
                // The fuzzer takes the abort as a crash and keeps the input that led to it.
                std::abort();
            }
        }
    }

private:
    bool AnyBool() { return data_.ConsumeBool(); }
    // Both ends are included. Once the input has run out, this gives `first`, and AnyBool gives
    // false.
    int AnyInt(int first, int last) { return data_.ConsumeIntegralInRange(first, last); }
    // Either 1 to 12, or anything up to one past kMaxColumns, to try the limit itself.
    int AnyColumns() { return AnyInt(1, AnyBool() ? kNarrow : kMaxColumns + 1); }

    template <typename Enum>
    Enum AnyUpTo(Enum last) {
        // Counts on enumerators that run from 0 to `last` without gaps. One added after `last` is
        // not reached until the caller names it instead.
        return static_cast<Enum>(AnyInt(0, static_cast<int>(last)));
    }

    template <typename Flag>
    void FlipAny(Flags<Flag>& flags) {
        // Drawn bits that are 1 flip the default and those that are 0 keep it: a default of 0101
        // with 0011 drawn becomes 0110.
        flags = Flags<Flag>(flags.ToBits() ^ data_.ConsumeIntegral<typename Flags<Flag>::Bits>());
    }

    // Mostly inside the window, and sometimes well outside it.
    PixelPoint AnyPoint() {
        // With a client width of 300, x runs from -300 to 600.
        return {AnyInt(-Display.ClientWidth, 2 * Display.ClientWidth),
                AnyInt(-Display.ClientHeight, 2 * Display.ClientHeight)};
    }

    TerminalSettings AnySettings() {
        TerminalSettings settings;
        settings.Columns = AnyColumns();
        settings.Rows = AnyInt(1, kMaxRows);
        settings.ScrollbackLines = AnyInt(0, kMaxLines);
        // The range is 0 to kMaxLines either way, but subtracting makes exhausted input give 60
        // instead of 0. It is drawn independently of ScrollbackLines and may be the smaller of the
        // two.
        settings.MaxScrollbackLines = kMaxLines - AnyInt(0, kMaxLines);
        // Half of the runs keep the defaults for everything below, which leaves more of a short
        // input for the steps.
        if (!AnyBool()) return settings;

        settings.Language = AnyUpTo(Language::Utf8);
        settings.Locale = AnyBool() ? "japanese" : "chs";
        settings.KanjiCodeReceive = AnyUpTo(KanjiCode::Utf8Composed);
        settings.KanjiCodeSend = AnyUpTo(KanjiCode::Utf8Composed);
        settings.CodePageFrom = AnyUpTo(CodePage::Iso8859Part5);
        settings.CodePageTo = AnyUpTo(CodePage::Iso8859Part5);
        settings.CrReceiveMode = AnyUpTo(CrReceiveMode::LfAddsCr);
        settings.BeepMode = AnyUpTo(BeepMode::Flash);
        settings.TitleMode = AnyUpTo(TitleMode::RemoteLast);
        settings.TerminalId = AnyInt(0, kLastTerminalId);
        FlipAny(settings.TerminalFlags);
        FlipAny(settings.ColorFlags);
        FlipAny(settings.PermissionBits);
        FlipAny(settings.TransferStartBits);
        FlipAny(settings.TitleFormat);
        FlipAny(settings.SpecialGlyphCategories);
        // For bools, `!=` works as exclusive or: drawing true flips the default, drawing false
        // keeps it.
        for (bool* flag :
             {&settings.SizeFollowsWindow, &settings.WindowEqualsTerminal,
              &settings.ScrollbackEnabled, &settings.ScrollOnOutputRule, &settings.ClearOnHomeErase,
              &settings.JisKatakanaReceive, &settings.JisKatakanaSend, &settings.QuestionMarkTwice,
              &settings.TelnetEchoNegotiation, &settings.EightBitControls,
              &settings.GraphicsHandover, &settings.LineContinuation, &settings.TabNoWrap,
              &settings.MouseReportingAllowed, &settings.DbcsIsDelimiter, &settings.CopyOnSelect,
              &settings.UrlDetection}) {
            *flag = *flag != AnyBool();
        }
        return settings;
    }

    void Receive() {
        // The string ends at a backslash followed by some other character, or else takes all the
        // input that is left, which makes this the last step.
        device_->SetInput(data_.ConsumeRandomLengthString());
        ReceiveAll(*device_);
    }

    void Resize() {
        if (AnyBool()) HideStatusLine();
        // Zero rows are possible here, while the settings start with at least one.
        ResizeTerminalToWindow(AnyColumns(), AnyInt(0, kMaxRows));
    }

    void ScrollAndPaint() {
        // The origin is drawn without regard to the current size or scroll position. Y is zero or
        // negative, up to 60 lines back.
        Display.NewOriginX = AnyInt(0, kMaxColumns);
        Display.NewOriginY = -AnyInt(0, kMaxLines);
        ApplyPendingScroll();
        const ScreenBufferLock lock;
        DrawCellRect(WindowCells());
    }

    // Actions come in any order, so a drag or release may arrive without a press. A new action
    // must go before kReport, or the AnyUpTo call must name it.
    void UseMouse() {
        enum Action { kPress, kDrag, kRelease, kShiftClick, kWord, kLine, kUrl, kReport };
        const auto [x, y] = AnyPoint();
        switch (AnyUpTo(kReport)) {
            case kPress: return StartSelection(x, y, AnyBool());
            case kDrag: return ExtendSelection(x, y, AnyUpTo(SelectionUnit::Line));
            case kRelease: return FinishSelection();
            case kShiftClick: (void)SetSelectionEnd(x, y); return;
            case kWord: return SelectWordAt(x, y);
            case kLine: return SelectLineAt(y);
            case kUrl: OpenUrlAtPoint(x, y); return;
            case kReport:
                SendMouseEvent(AnyUpTo(MouseEvent::Wheel), AnyUpTo(MouseButton::Right), x, y);
                return;
        }
    }

    // Copies whether or not anything is selected. The second call's start is random and may lie
    // after the cursor, so the range can also run backwards.
    void Copy() {
        CopySelectionToClipboard(AnyUpTo(CopyFormat::Table));
        CopyRangeToString({AnyInt(0, kNarrow), AnyInt(0, kMaxLines)},
                          {Display.CursorColumn, AbsoluteCursorLine()});
    }

    // Up to 16 arbitrary bytes, not necessarily valid text, go through both sending and local
    // echo.
    void Type() {
        const std::string text = data_.ConsumeRandomLengthString(kMaxTypedLength);
        SendTypedText(text);
        EchoTypedText(text);
    }

    static void StartSession() {
        // One lock covers all three calls.
        const ScreenBufferLock lock;
        ResetScreenBuffer();
        ResetEmulator();
        BeginEngineSession();
    }

    void Step() {
        enum Action { kReceive, kResize, kScroll, kMouse, kCopy, kType, kMemory, kSession };
        // Favours receiving: half of the draws choose it outright and an eighth of the rest pick
        // it too, 9 in 16 altogether.
        switch (AnyBool() ? AnyUpTo(kSession) : kReceive) {
            case kReceive: return Receive();
            case kResize: return Resize();
            case kScroll: return ScrollAndPaint();
            case kMouse: return UseMouse();
            case kCopy: return Copy();
            case kType: return Type();
            // Stays switched until this action is drawn again, so the steps between run in that
            // state.
            case kMemory: Windowless.OutOfMemory = !Windowless.OutOfMemory; return;
            case kSession: return StartSession();
        }
    }

    // Refers to the fuzzer's buffer without copying it, so a Scenario must not outlive the call
    // that supplied the data.
    FuzzedDataProvider data_;
    MemoryProtocol* device_ = nullptr;
};

}  // namespace
}  // namespace velm

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velm::Scenario(data, size).Run();
    // libFuzzer expects 0 from a normal run.
    return 0;
}
