/*
 * Drives the receive loop with well-formed, broken and split input and checks the page, the
 * cursor, the stored parameters and the replies. Most tests push bytes through Feed. Those about
 * batches and stops load the device with SetInput and call ProcessReceivedBytes themselves,
 * because they need to see where one call returns and what the next one picks up. The test
 * double's clock settings decide how soon a batch runs out of time.
 */
#include <random>

#include "core/engine/commands/reset.h"
#include "core/engine/connection_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/sending/user_keys.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

using namespace std::string_literals;
using ParserTest = TerminalTest;

// std::span has no comparison operator, so the parameters are copied into a vector that EXPECT_EQ
// can compare and print.
std::vector<int> Values(std::span<const int> values) {
    return {values.begin(), values.end()};
}

// Id 6 is taken as level 2, where bytes 0x80 to 0x9F can act as controls; the tests of replies
// show that id 5 is still level 1.
void AtLevelTwo(TerminalSettings& settings) {
    settings.TerminalId = 6;
}

// Some literals are cut in two because a hex escape swallows each hex digit that follows: "\x18A"
// would be one number. The s suffix is needed where the input holds a NUL, at which a plain C
// string would end.
TEST_F(ParserTest, RecoversFromBrokenAndUnknownSequences) {
    // A control inside a CSI sequence leaves the sequence going: after "\e[3\b;2H" the x lands on
    // row 3, column 2. A control that ends a string is used up with it, so the line feed in
    // "\e^a\nb" doesn't move b down a row. An escape sequence that cuts off an OSC does run, which
    // is why "\e[3G" there puts b in the third column.
    ExpectScreens({
        {"a control inside runs at once", "ab\e[3\b;2Hx", {"ab", "", " x"}, {2, 2}},
        {"ESC starts anew", "\e[9H\e[5\e[3A", {}, {0, 5}},
        {"CAN and SUB abandon",
         "\e[5\x18"
         "A\e(\x1A"
         "B",
         {"AB"},
         {2, 0}},
        {"text abandons", "\e[5中\e(文", {"中文"}, {4, 0}},
        {"DEL and NUL are dropped",
         "a\x7F\0\e\x7F[1\x7F"
         "2Gb"s,
         {"a" + At(10, "b")},
         {12, 0}},
        {"a colon ends the number", "\e[2:3Hx\e[3:1:1;4:9Hy", {"", "x", "   y"}, {4, 2}},
        {"a late prefix is dropped", "\e[3?G", {}, {2, 0}},
        {"unknown finals", "\e[5b\e[<1A\e[1 !A\e%G\e###8\eQx", {"x"}, {1, 0}},
        {"strings are skipped", "\e_a\tb\e\\\eXc\e\\\e]9;d\a\ePqe\e\\\eP:f\e\\x", {"x"}, {1, 0}},
        {"a control ends them", "\e^a\nb\e]0;c\nd\ePqe\nf", {"bdf"}, {3, 0}},
        {"and user keys", "a\eP|1\x18hello\r\nworld\eP|17/4\tx", {"ahello", "worldx"}, {6, 1}},
        {"a sequence ends an OSC", "\e]2;a\e[3Gb", {"  b"}, {3, 0}},
        {"a malformed OSC runs to its end", "\e]x;a\ab\e]4;x;c\ad", {"bd"}, {2, 0}},
        {"an empty OSC", "\e]\aabc\e[1mdef", {"abcdef"}, {6, 0}},
        {"an OSC without text", "\e]2\aa\e]0\e\\b\e]4;1\ac\e]4;2\e\\d", {"abcd"}, {4, 0}},
        {"a control or sequence ends it there", "\e]2\na\e]4;5\tb\e]\e[5Gc", {"ab  c"}, {5, 0}},
        {"long strings",
         "\e]0;" + Repeat("a", 300) + "\a\ePq" + Repeat("b", 300) + "\e\\x",
         {"x"},
         {1, 0}},
    });
}

// From the seventeenth parameter on, the semicolon is ignored and the digits join the sixteenth: 5
// and 7 become 57.
TEST_F(ParserTest, KeepsSixteenParameters) {
    Feed("\e[" + Repeat("0;", 15) + "5;7y");
    EXPECT_EQ(AllParams().size(), 16U);
    EXPECT_EQ(Param(16), 57);

    // What follows a colon belongs to the parameter before it, as far as the next semicolon.
    Feed("\e[" + Repeat("1:2;", 15) + "3:4;5:6y");
    EXPECT_EQ(AllParams().size(), 16U);
    EXPECT_EQ(Param(15), 1);
    // The ignored semicolon still ends the colon part, so 5 is added to the 3 and makes 35, while
    // 4 and 6 both become subparameters.
    EXPECT_EQ(Param(16), 35);
    EXPECT_EQ(Values(SubParams(16)), (std::vector{4, 6}));

    // Empty fields count as 0, both before the first colon and between two colons. A parameter
    // keeps five subparameters, so the 5 and 6 are dropped and the 7 still starts the second
    // parameter.
    Feed("\e[:1::22:3:4:5:6;7y");
    EXPECT_EQ(Values(AllParams()), (std::vector{0, 7}));
    EXPECT_EQ(Values(SubParams(1)), (std::vector{1, 0, 22, 3, 4}));
    EXPECT_TRUE(SubParams(2).empty());
}

// At level 1, 0x8D loses its high bit and becomes 0x0D, a carriage return, so c overwrites a. In
// the same way 0x9B becomes 0x1B, and the "[5G" after it completes an ordinary sequence.
TEST_F(ParserTest, TakesEightBitControlsByLevelAndLanguage) {
    ExpectScreens({
        {"at level 1 they lose their high bit",
         "ab\x8D"
         "c\x9B[5G",
         {"cb"},
         {4, 0}},
        {"at level 2",
         "\x9B"
         "3;3Ha\x8D"
         "b\x85"
         "c\x9D"
         "0;t\x9C\x98s\x9C"
         "d",
         {"", "   b", "cda"},
         {2, 2},
         AtLevelTwo},
        {"not accepted",
         "\x9B"
         "5G",
         {"5G"},
         {2, 0},
         WithFlag(TerminalFlag::AcceptC1, false)},
        {"as characters",
         "\x9B"
         "5G",
         {"\uFFFD5G"},
         {3, 0},
         [](auto& settings) { settings.Language = Language::EightBitControls; }},
    });
}

// While printing is on, even a reset, an erase and the similar "\e[?4i" are swallowed; output
// resumes after CSI 4 i.
TEST_F(ParserTest, DiscardsWhatIsSentToThePrinter) {
    ExpectScreens({
        {"until CSI 4 i", "a\e[5ib中\r\n\ec\e[2J\e[?4i\e]c\e[4id", {"ad"}, {2, 0}},
        {"its 8-bit form",
         "\e[5ia\x9B"
         "4ib",
         {"b"},
         {1, 0},
         AtLevelTwo},
        {"not allowed", "\e[5ia", {"a"}, {1, 0}, WithFlag(TerminalFlag::MediaCopy, false)},
    });
}

TEST_F(ParserTest, CollectsUserKeys) {
    // The 0 in the second string clears the earlier keys, so key 19 ends up empty. Numbers 17 to
    // 20 map to indexes 0 to 3. The odd last digit of 445 is dropped, and forty bytes are cut to
    // 32.
    Feed("\eP|19/45\e\\\eP0|17/414243;18/445;20/" + Repeat("41", 40) + "\e\\");
    EXPECT_EQ(UserKeyText(0), "ABC");
    EXPECT_EQ(UserKeyText(1), "D");
    EXPECT_EQ(UserKeyText(2), "");
    EXPECT_EQ(UserKeyText(3), Repeat("A", 32));
    // A first parameter of 1 keeps the other keys. The z counts as digit 0, so "4z" gives 0x40,
    // which is @.
    Feed("\eP1|18/4z\e\\");
    EXPECT_EQ(UserKeyText(0), "ABC");
    EXPECT_EQ(UserKeyText(1), "@");
    Feed("\eP1|17/5A;18/5A\nz");
    EXPECT_EQ(UserKeyText(0), "Z") << "ended before the control";
    EXPECT_EQ(UserKeyText(1), "@") << "cut off by it";
    EXPECT_EQ(Page(), Lines{"z"});
}

TEST_F(ParserTest, AStringAfterAResetStartsFromItsBeginning) {
    // The third string stops after an ESC, halfway through its terminator, so the reset has to
    // forget that state as well as the collected text.
    for (const char* unfinished : {"\eP$qstale", "\e]2;stale", "\e]4;7;stale\e"}) {
        Feed(unfinished);
        ResetEmulator();
        Feed("\eP$qm\e\\\e]4;1;?\a");
        EXPECT_EQ(Sent(), "\eP0$r0m\e\\\e]4;1;rgb:bb/00/00\e\\") << unfinished;
    }
}

TEST_F(ParserTest, ANewSessionForgetsHalfACharacterAndAKeyboardLock) {
    // CSI 2 h locks the keyboard, and the two bytes are the start of a three-byte UTF-8 character.
    // Left over, they would spoil the next session's first output.
    Feed("\e[2h\xE4\xB8");
    ASSERT_FALSE(Parser.KeyboardEnabled);
    BeginEngineSession();
    Feed("ok");
    EXPECT_EQ(Page(), Lines{"ok"});
    EXPECT_TRUE(Parser.KeyboardEnabled);
}

TEST_F(ParserTest, ShowsRawBytesForDebugging) {
    const std::pair<DebugDisplayMode, Lines> cases[] = {
        {DebugDisplayMode::Dropped, {}},
        {DebugDisplayMode::Hex, {"1B 5B 41 7F C1 62"}},
        {DebugDisplayMode::CaretNotation, {"^[[A<DEL>Ab"}},
    };
    for (const auto& [mode, page] : cases) {
        Start();
        Parser.DebugDisplayMode = mode;
        Feed(
            "\e[A\x7F\xC1"
            "b");
        EXPECT_EQ(Page(), page);
    }
    // These read the screen of the last case, so caret notation must stay last. 0xC1 is shown as a
    // reversed A, its value without the high bit, at column 9, after "^[[A<DEL>".
    EXPECT_TRUE(CellAt(9, 0).Attribute.Bits.Has(CellFlag::Reverse));
    EXPECT_FALSE(CellAt(10, 0).Attribute.Bits.Has(CellFlag::Reverse));
}

TEST_F(ParserTest, ReportsALostLinkOnlyAfterTheLastByte) {
    Device().LoseLink();
    Feed("bye");
    EXPECT_EQ(Page(), Lines{"bye"});
    EXPECT_EQ(Windowless.LostLinkReports, 0);
    // The loss is reported by a call that finds no input left, not by the one that reads the final
    // byte.
    ProcessReceivedBytes();
    EXPECT_EQ(Windowless.LostLinkReports, 1);
}

TEST_F(ParserTest, AFloodIsCutIntoBatchesThatLoseNothing) {
    Lines expected;
    std::string flood;
    for (int line = 0; line < 2000; ++line) {
        expected.push_back("行 " + std::to_string(line));
        flood += "\e[1m" + expected.back() + "\r\n";
    }
    Windowless.MillisecondsPerLook = 1;
    // The closing erase pushes the page into the scrollback, where the whole output can be
    // compared. The cursor's own empty row goes with it, hence the extra blank line expected
    // below.
    Device().SetInput(flood + "\e[2J");
    int batches = 0;
    for (; Device().HasInput(); ++batches) ProcessReceivedBytes();
    EXPECT_GT(batches, 10);
    expected.emplace_back();
    EXPECT_EQ(Scrollback(), expected);
}

TEST_F(ParserTest, SlowOperationsEndABatchSooner) {
    Windowless.MillisecondsPerLook = 15;
    Device().SetInput(Repeat("\eg", 100));
    // A single call is made, so two pauses at most means that the batch ended with much of the
    // input still waiting.
    ProcessReceivedBytes();
    EXPECT_LE(Windowless.Pauses, 2);
}

TEST_F(ParserTest, StopsForATransferOrAGraphicsEmulatorAndThenGoesOn) {
    const std::tuple<std::string, StopCode, int> cases[] = {
        {"\x10?", StopCode::TransferStart, 0},      {"\x18?", StopCode::TransferStart, 0},
        {"\e\f", StopCode::GraphicsHandover, 2},    {"\x1D", StopCode::GraphicsHandover, 1},
        {"\e[?38h", StopCode::GraphicsHandover, 0}, {"\e%!0", StopCode::GraphicsHandover, 0},
    };
    for (const auto& [signal, code, handedOver] : cases) {
        Start([](auto& settings) {
            settings.GraphicsHandover = true;
            settings.TransferStartBits = {TransferStart::OnCan, TransferStart::OnDle};
        });
        // With the clock standing still, time can't end the batch, so the return must come from
        // the signal itself.
        Windowless.MillisecondsPerLook = 0;
        Device().SetInput("a" + signal + "b");
        EXPECT_EQ(ProcessReceivedBytes(), code);
        // The queue is checked right after the stop: it holds just the bytes of the signal, such
        // as both of "\e\f", and not yet the b.
        EXPECT_EQ(Connection.ReceiveQueue.Count, handedOver);
        EXPECT_EQ(Page(), Lines{"a"});
        EXPECT_EQ(ProcessReceivedBytes(), StopCode::None);
        EXPECT_EQ(Page(), Lines{"ab"});
    }
}

TEST_F(ParserTest, AStreamGivesTheSameResultHoweverItIsSplit) {
    const Lines pieces = {"\e", "\e[", "\e[?", "\e]",  "\eP",  "\e\\", "\a", ";",
                          "2",  "6",   "1049", "n",    "H",    "m",    "J",  "h",
                          "l",  "r",   "L",    "@",    "$q",   "4;",   "?",  "\r",
                          "\n", "中",  "😀",    "\xE4", "\x9B", "text"};
    // The generator has its fixed default seed, so a failure comes back with the same stream on
    // each run.
    std::minstd_rand random;
    std::string stream;
    while (stream.size() < 20'000) stream += pieces[random() % pieces.size()];

    const auto result = [&](std::size_t longest) {
        Start();
        for (std::size_t at = 0, size = 0; at < stream.size(); at += size) {
            // Pieces are 1 to longest bytes long, so cuts also fall inside characters and
            // sequences. The last piece may ask for more than is left, which substr shortens.
            size = 1 + random() % longest;
            Feed(stream.substr(at, size));
        }
        return std::tuple(Scrollback(), Page(), Cursor(), Sent());
    };
    EXPECT_EQ(result(stream.size()), result(9));
}

}  // namespace
}  // namespace velm
