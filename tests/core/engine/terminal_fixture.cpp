/*
 * Starts a windowless terminal, feeds it bytes and reads its screen back as text for the engine
 * tests. Start chooses the device that Feed and Sent then use, while the page and cursor are read
 * from the engine's global state, so they describe the terminal started last.
 */
#include "tests/core/engine/terminal_fixture.h"

#include "core/engine/buffer/screen_buffer.h"
#include "tools/windowless/invariants.h"
#include "tools/windowless/page_text.h"

namespace velm {

// GoogleTest finds this overload by its name and prints positions with it when an expectation
// fails.
void PrintTo(const CellPosition& position, std::ostream* out) {
    *out << "column " << position.Column << ", line " << position.Line;
}

std::string At(int column, const std::string& text) {
    return std::string(column, ' ') + text;
}

std::string Repeat(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

Configure PageSize(int columns, int rows) {
    return [=](TerminalSettings& settings) {
        settings.Columns = columns;
        settings.Rows = rows;
    };
}

Configure WithFlag(TerminalFlag flag, bool on) {
    return [=](TerminalSettings& settings) { settings.TerminalFlags.Set(flag, on); };
}

void TerminalTest::Start(const Configure& configure, const Configure& more) {
    TerminalSettings settings;
    // An empty std::function throws when called, so nullptr has to be skipped here.
    if (configure) configure(settings);
    if (more) more(settings);
    device_ = &StartWindowlessTerminal(settings);
}

void TerminalTest::Feed(const std::string& bytes) {
    device_->SetInput(bytes);
    ReceiveAll(*device_);
    // An empty string means that no invariant is broken.
    EXPECT_EQ(BrokenInvariant(), "");
}

Lines TerminalTest::Page() {
    Lines rows = RowTexts(0, Display.ScreenRows - 1);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

Lines TerminalTest::Scrollback() {
    // Row 0 is the top of the page, so scrollback rows have negative numbers, oldest first.
    return RowTexts(-Display.PageStart, -1);
}

Cell TerminalTest::CellAt(int column, int row) {
    const ScreenBufferLock lock;
    return {RowAt(row).CharacterAt(column), RowAt(row).AttributeAt(column)};
}

void TerminalTest::ExpectScreens(const std::vector<ScreenCase>& cases, const Configure& configure) {
    for (const ScreenCase& test : cases) {
        // An input of three bytes is fed once as three and then as three single bytes, which shows
        // whether a sequence survives being split. Empty input gives a step of 0, but the loop
        // below then never runs.
        for (const std::size_t step : {test.Input.size(), std::size_t{1}}) {
            SCOPED_TRACE(testing::Message() << test.Name << ", " << step << " bytes a tick");
            Start(configure, test.Settings);
            for (std::size_t at = 0; at < test.Input.size(); at += step) {
                Feed(test.Input.substr(at, step));
            }
            EXPECT_EQ(Page(), test.Page);
            EXPECT_EQ(Cursor(), test.Cursor);
        }
    }
}

}  // namespace velm
