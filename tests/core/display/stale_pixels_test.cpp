// Whatever happens in the window, it must show what a full repaint would.
#include <functional>
#include <random>

#include "core/display/viewport.h"
#include "core/engine/selection/selection.h"
#include "tests/core/window_fixture.h"

namespace velm {
namespace {

// Each step ends with a full repaint and a comparison, so the running time grows with this number.
constexpr int kSteps = 250;

// Adjust changes the settings before the window opens. Name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct Variant {
    const char* Name;
    std::function<void()> Adjust;
};

// GoogleTest finds this by the type of its argument, so it has to stay in Variant's namespace.
void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.Name;
}

class StalePixelsTest : public WindowTest, public testing::WithParamInterface<Variant> {
protected:
    // Gives what was done.
    std::string TakeRandomStep() {
        // Of twenty draws, fourteen give a short output of one to four pieces and one gives a
        // flood of sixty.
        switch (Below(20)) {
            case 0: return Resize();
            case 1: return Select();
            case 2: ClearSelection(); return "deselect";
            case 3:
            case 4: return Scroll();
            case 5: return Output(60);
            default: return Output(1 + Below(4));
        }
    }

private:
    // Gives 0 to limit - 1, so the limit must be above zero.
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    std::string Pick(std::initializer_list<const char*> choices) {
        return choices.begin()[Below(choices.size())];
    }
    // Includes the limit itself, and zero as well, to try parameters at and beyond the edges.
    std::string Number(int limit) { return std::to_string(Below(limit + 1)); }
    std::string Row() { return Number(Display.ScreenRows); }
    std::string Column() { return Number(Display.ScreenColumns); }
    int X() { return Below(Display.ClientWidth); }
    int Y() { return Below(Display.ClientHeight); }

    std::string Text() {
        std::string text;
        for (int count = Below(12); count >= 0; --count) {
            // Chinese in UTF-8, once with an ASCII trail byte in GBK; then raw GBK and half of it.
            text += Pick({"he", "llo ", "E", "\xE4\xB8\xAD", "\xE6\x96\x87", "\xE8\xAA\xAA",
                          "\e(0lqnx`b\e(B", "\t", " "});
        }
        // One text in eight ends in raw GBK or a lone lead byte, which then meets whatever piece
        // comes next.
        return Below(8) == 0 ? text + Pick({"\xB2\xE2\xCA\xD4", "\xB2"}) : text;
    }

    std::string Rare() {
        // Modes that last come with the sequence that ends them, so that a walk does not stay in
        // one for good.
        return Pick({"\ec",       "\e[!p",     "\e#8",       "\e[2J",           "\e[?5h",
                     "\e[?5l",    "\e[?1049h", "\e[?1049l",  "\e[2$~",          "\e[0$~",
                     "\e[1$}",    "\e[0$}",    "\e[999999S", "\e[999999T",      "\e]4;9;#123456\a",
                     "\e[4h",     "\e[4l",     "\e[?7l",     "\e[?7h",          "\e[1\"q",
                     "\e[0\"q",   "\e[1G\e6",  "\e[999G\e9", " http://host/a ", "\e[>5;4;5K",
                     "\e[>5;6;3K"});
    }

    // The order in which the operands of + draw their numbers is up to the compiler, so a seed is
    // sure to repeat its walk only within the same build.
    std::string Piece() {
        switch (Below(14)) {
            case 0: return "\e[" + Row() + ";" + Column() + "H";
            case 1: return "\e[" + Number(3) + Pick({"A", "B", "C", "D", "D", "D"});
            case 2: return "\e[" + Pick({"", "", "1", "4", "5", "7", "31", "42", "48;5;200"}) + "m";
            case 3: return "\e[" + Number(5) + Pick({"@", "P", "X"});
            case 4: return "\e[" + Number(3) + Pick({"L", "M", "S", "T"});
            case 5: return "\e[" + Pick({"", "?"}) + Pick({"K", "1K", "2K", "J", "1J"});
            // Either lifts the margins and goes to the bottom, where line breaks scroll the whole
            // screen, or sets margins and moves a little way into them.
            case 6: return Below(2) ? "\e[r\e[999B" : "\e[" + Number(3) + ";" + Row() + "r\e[3B";
            case 7: return Rare();
            case 8:
                return "\e[" + Row() + ";" + Column() + ";" + Row() + ";" + Column() +
                       Pick({"$z", "${"});
            case 9: return Pick({"\r\n", "\n\n", "\eM", "\r", "\b"});
            case 10: return Text() + "\r\n";
            default: return Text();
        }
    }

    std::string Output(int pieces) {
        std::string bytes;
        while (pieces-- > 0) bytes += Piece();
        // All pieces arrive in one go, so scrolls and drawing from several of them can pile up
        // before a paint.
        Receive(bytes);
        // Control bytes are escaped, so a failure message shows exactly what to feed again.
        return testing::PrintToString(bytes);
    }

    std::string Resize() {
        // Gives 150 to 349 by 80 to 199 pixels, mostly not whole cells, and not so small that X
        // and Y would have nothing to draw from.
        ResizeClient(150 + Below(200), 80 + Below(120));
        return "resize";
    }

    std::string Select() {
        StartSelection(X(), Y(), Below(3) == 0);
        // With two moves a selection can shrink again or cross its start, which leaves cells to be
        // restored.
        for (int move = 0; move < 2; ++move) ExtendSelection(X(), Y(), SelectionUnit::Character);
        FinishSelection();
        return "select";
    }

    std::string Scroll() {
        // Commands are drawn by their numbers, 1 to 7, so this range has to follow the enum.
        const auto command = static_cast<ScrollCommand>(1 + Below(7));
        (Below(4) == 0 ? ScrollHorizontal : ScrollVertical)(command, Below(30));
        return "scroll";
    }

    // --gtest_random_seed=N takes another walk.
    std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(StalePixelsTest, WindowMatchesAFullRepaintAfterEachStep) {
    // A small screen with a short scrollback makes the walk reach edges and limits often.
    Settings.Columns = 40;
    Settings.Rows = 10;
    Settings.ScrollbackLines = 40;
    // A glyph that reaches into the next cell is clipped or not, as the runs happen to fall.
    Settings.CellExtraWidth = 1;
    // Runs after the common settings, which a variant may thus override, and before the window is
    // made from them.
    GetParam().Adjust();
    Open();
    for (int step = 0; step < kSteps; ++step) {
        const std::string action = TakeRandomStep();
        // Stops at the first difference, since later steps would start from a window that is
        // already wrong.
        ASSERT_TRUE(MatchesFullRepaint()) << "step " << step << ": " << action;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StalePixelsTest,
    testing::Values(Variant{"Defaults", [] {}},
                    Variant{"HeldView", [] { Settings.ScrollOnOutputRule = true; }},
                    Variant{"BatchedScrolls", [] { Settings.ScrollBatchLines = 5; }},
                    Variant{"FixedSize", [] { Settings.SizeFollowsWindow = false; }},
                    Variant{"NoScrollback", [] { Settings.ScrollbackEnabled = false; }},
                    Variant{"EightColorsAndUrls",
                            [] {
                                Settings.ColorFlags = {ColorFlag::AnsiColors, ColorFlag::UrlPair};
                                Settings.UrlColorPair = {kBlack, Rgb(0, 255, 0)};
                                // The address among the rare pieces gives the detection something
                                // to find and colour.
                                Settings.UrlDetection = true;
                            }}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace velm
