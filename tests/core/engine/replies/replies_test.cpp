/*
 * Sends queries to the terminal and compares the bytes it answers with, from identity and status
 * to settings, unit id and palette. Most cases are table rows for ExpectReplies: a name, the
 * input, the expected reply and, where needed, a function that changes the settings. Model and
 * Colors make such functions, while Request and Dcs wrap text as a setting query and as a reply
 * string. The last two tests cover the order of replies among typed text and the end of a session.
 */
#include "core/engine/replies/replies.h"

#include "core/engine/commands/reset.h"
#include "core/engine/parser_state.h"
#include "core/engine/replies/palette.h"
#include "core/engine/replies/palette_command.h"
#include "core/engine/sending/queues.h"
#include "core/engine/sending/send_path.h"
#include "tests/core/engine/reply_fixture.h"

namespace velm {
namespace {

// The values are captured by copy, because the returned function runs after this call has ended.
Configure Model(int id, bool eightBitControls = false) {
    return [=](TerminalSettings& settings) {
        settings.TerminalId = id;
        settings.EightBitControls = eightBitControls;
    };
}

Configure Colors(Flags<ColorFlag> flags) {
    return [=](TerminalSettings& settings) { settings.ColorFlags = flags; };
}

std::string Request(const std::string& setting) {
    return "\eP$q" + setting + "\e\\";
}

std::string Dcs(const std::string& text) {
    return "\eP" + text + "\e\\";
}

// The form of the DA1 answer goes by the model and not by the setting: model 7 answers with "\e["
// although 8-bit controls are on, and model 8 sends 0x9B while its status reply stays 7-bit.
TEST_F(ReplyTest, IdentityAndStatus) {
    ExpectReplies({
        {"DA1", "\e[c", "\e[?c"},
        {"DA1 with any parameter", "\e[7c", "\e[?c"},
        {"DECID", "\eZ", "\e[?1;2c", Model(1)},
        {"DA1 ignores 8-bit replies", "\e[c", "\e[?62;1;2;4;5;6;7;8;10;11c", Model(7, true)},
        {"DA1 is 8-bit by model", "\e[c\e[5n", "\x9B?63;1;2;6;7;8c\e[0n", Model(8)},
        {"DA1 of an unknown model", "\e[c", "\x9B?c", Model(13)},
        {"DA2", "\e[>c\e[>0c\e[>1c", "\e[>32;100;2c\e[>32;100;2c"},
        {"DA3", "\e[=c\e[=1c", Dcs("!|        ")},
        {"CPR", "\e[6n\e[12;80H\e[6n", "\e[1;1R\e[12;80R"},
        {"CPR in the status line", "\e[2$~\e[1$}ab\e[6n", "\e[1;3R"},
        {"locator status", "\e[?53n\e[?55n", "\e[?50n\e[?50n"},
        {"unknown requests", "\e[n\e[7n\e[?6n\e[99999999999n", ""},
    });
}

TEST_F(ReplyTest, ControlsAreEightBitOnlyFromLevelTwo) {
    const std::string queries = "\e[5n\eP$qx\e\\\e]4;0;?\a";
    const std::string sevenBit = "\e[0n\eP1$r\e\\\e]4;0;rgb:00/00/00\e\\";
    // Octal escapes end after three digits, so "\2330n" is the byte 0x9B followed by "0n". A hex
    // escape would have taken the 0 as well.
    const std::string eightBit = "\2330n\2201$r\234\2354;0;rgb:00/00/00\234";
    // The same three queries run in each case, so the CSI, DCS and OSC forms have to change
    // together.
    ExpectReplies({
        {"by setting", queries, eightBit, Model(6, true)},
        {"not by setting at level 1", queries, sevenBit, Model(5, true)},
        {"S8C1T", "\e G" + queries, eightBit, Model(6)},
        {"no S8C1T at level 1", "\e G" + queries, sevenBit},
        {"S7C1T", "\e F" + queries, sevenBit, Model(6, true)},
    });
}

// An answer begins with 0$r if the setting is known and with 1$r if not, and the swap flag
// exchanges the two. Pure red is reported as 196, since 16 + 36 * 5 is its place in the colour
// cube; pure blue is 16 + 5 = 21. An ESC within the string is dropped but the letter after it is
// kept, so "r" turns into the unknown "rx".
TEST_F(ReplyTest, SettingRequests) {
    const Configure swapped = WithFlag(TerminalFlag::SwapSettingRequestCodes, true);
    const Configure shiftJis = [](TerminalSettings& settings) {
        settings.Language = Language::Japanese;
        settings.KanjiCodeReceive = KanjiCode::ShiftJis;
    };
    ExpectReplies({
        {"level 1", Request("\"p"), Dcs("0$r61;1\"p")},
        {"level 4", Request("\"p"), Dcs("0$r64;1\"p"), Model(10)},
        {"level 5, 8-bit", Request("\"p"), "\2200$r65;0\"p\234", Model(12, true)},
        {"unprotected", Request("\"q"), Dcs("0$r0\"q")},
        {"protected", "\e[1\"q" + Request("\"q"), Dcs("0$r1\"q")},
        {"margins", "\e[3;9r" + Request("r"), Dcs("0$r3;9r")},
        {"true colour as the nearest entry", "\e[38;2;255;0;0;48;2;0;0;255m" + Request("m"),
         Dcs("0$r38;5;196;48;5;21m")},
        {"unknown, and not repeated", Request("mm") + Request(""), Dcs("1$r") + Dcs("1$r")},
        {"swapped codes", Request("r") + Request("x"), Dcs("1$r1;24r") + Dcs("0$r"), swapped},
        {"two intermediates", Dcs("$$qm"), ""},
        {"closed by the one-byte ST", "\eP$qr\x9C", Dcs("0$r1;24r")},
        {"an ESC inside is dropped, not an end", "\eP$qr\ex\e\\", Dcs("1$r")},
        {"0x9C is a lead byte in Shift_JIS", "\eP$qr\x9C\e\\", Dcs("1$r"), shiftJis},
    });
}

// Bold brightens the text colour, so 1 is named 91, and blink does the same for the background.
// Without sixteen colours, 8 needs the indexed form; without that too, 9 falls back to 31 and 16
// is left out.
TEST_F(ReplyTest, RenditionIsNamedAsTheColorSettingsAllow) {
    struct Case {
        CellAttribute Attribute;
        Flags<ColorFlag> Colors;
        const char* Answer;
    };
    using enum ColorFlag;
    using enum CellFlag;
    const Flags<SecondFlag> both{SecondFlag::ForegroundSet, SecondFlag::BackgroundSet};
    // This copy is taken before the loop, where Start replaces the settings with those of the
    // case.
    const Flags<ColorFlag> all = Settings.ColorFlags;
    const Case cases[] = {
        {{{}, {}, 1, 2}, all, "0m"},
        {{{Reverse, Blink, Underline, Bold}, {}, 0, 0}, all, "1;4;5;7m"},
        {{{}, both, 1, 7}, all, "31;47m"},
        {{{Bold}, both, 1, 2}, all, "1;91;42m"},
        {{{Blink}, both, 1, 2}, all, "5;31;102m"},
        {{{Bold}, both, 1, 2}, {SixteenColors}, "1;31;42m"},
        {{{}, both, 16, 255}, all, "38;5;16;48;5;255m"},
        {{{}, both, 8, 15}, {IndexedColors, BoldIsBright}, "38;5;8;48;5;15m"},
        {{{}, both, 9, 16}, {BoldIsBright}, "31m"},
        {{{}, both, 9, 16}, {}, "0m"},
    };
    for (const Case& test : cases) {
        Start(Colors(test.Colors));
        // The attribute is set directly, so the answer doesn't depend on how SGR sequences are
        // parsed.
        Parser.CurrentAttribute = test.Attribute;
        EXPECT_EQ(Ask(Request("m")), Dcs(std::string("0$r") + test.Answer));
    }
}

// A refused id leaves the eight blanks in place, whether it was locked out or malformed. An
// accepted one is reported in upper case, even if it was sent in mixed case.
TEST_F(ReplyTest, UnitIdIsEightHexDigitsAndLockedByDefault) {
    const Configure unlocked = WithFlag(TerminalFlag::LockUnitId, false);
    const std::string none = Dcs("!|        ");
    ExpectReplies({
        {"locked", Dcs("!{ab12cd34") + "\e[=c", none},
        {"unlocked", Dcs("!{ab12cD34") + "\e[=c", Dcs("!|AB12CD34"), unlocked},
        {"too short", Dcs("!{ab12cd3") + "\e[=c", none, unlocked},
        {"too long", Dcs("!{ab12cd345") + "\e[=c", none, unlocked},
        {"no digit", Dcs("!{ab12cd3\r") + "\e[=c", none, unlocked},
    });
}

// Pairs are handled from left to right, so entry 255 can be set and read back in one string, and a
// bad pair doesn't stop those after it. 4294967297 is 2^32 + 1 and would pass for entry 1 if the
// number wrapped.
TEST_F(ReplyTest, PaletteIsQueriedAndSet) {
    const std::string red = "\e]4;1;rgb:bb/00/00\e\\";
    ExpectReplies({
        {"query", "\e]4;1;?\a", red},
        {"several pairs", "\e]4;255;#0a1b2c;1;?;255;?\e\\", red + "\e]4;255;rgb:0a/1b/2c\e\\"},
        {"bad colour", "\e]4;1;green;1;?\a", red},
        {"index too high", "\e]4;256;?;4294967297;?;257;#fff;1;?\a", red},
        {"without 256 colours", "\e]4;1;#fff;1;?\a", "", Colors({ColorFlag::AnsiColors})},
    });
    // The final case tried to set this entry to white without 256 colours, and 187 is the 0xBB it
    // had before.
    EXPECT_EQ(GetPaletteColor(1), Rgb(187, 0, 0));
}

// After "rgb:" a single digit is doubled, so 8 becomes 0x88, while after "#" it is the high half
// and becomes 0x80. Longer fields keep their top eight bits: fed gives 0xFE.
TEST(ColourSpec, EachNotationIsScaledToBytes) {
    const std::pair<const char*, Color> cases[] = {
        {"rgb:f/8/0", Rgb(0xFF, 0x88, 0)},
        {"rgb:Fe/80/01", Rgb(0xFE, 0x80, 1)},
        {"rgb:fed/801/01f", Rgb(0xFE, 0x80, 1)},
        {"rgb:ffff/8000/00ff", Rgb(0xFF, 0x80, 0)},
        {"#f80", Rgb(0xF0, 0x80, 0)},
        {"#fe8001", Rgb(0xFE, 0x80, 1)},
        {"#fed80101f", Rgb(0xFE, 0x80, 1)},
        {"#fedc801201ff", Rgb(0xFE, 0x80, 1)},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ParseColourSpec(text), color) << text;
    // The last text has a valid length but a minus sign among its digits, which a general number
    // parser might accept.
    for (const char* text : {"", "RGB:f/0/0", "rgb:f/0", "rgb:f:0:0", "#ff", "#fg0", "#-10000"}) {
        EXPECT_EQ(ParseColourSpec(text), std::nullopt) << text;
    }
}

TEST_F(ReplyTest, ThousandsOfQueriesAreAllAnsweredInOrder) {
    Windowless.MillisecondsPerLook = 0;  // One batch, however slow the machine.
    std::string queries;
    std::string replies;
    for (int i = 0; i < 5000; ++i) {
        const std::string column = std::to_string(i % 80 + 1);
        queries += "\e[" + column + "G\e[6n";
        replies += "\e[1;" + column + "R";
    }
    // The typed text on both sides shows that replies and keystrokes leave in the order in which
    // they arose.
    SendTypedText("before");
    Feed(queries);
    SendTypedText("after");
    EXPECT_EQ(Sent(), "before" + replies + "after");
}

TEST_F(ReplyTest, NothingIsSentOutsideASession) {
    EndEngineSession();
    // A reply made between sessions must be dropped, not kept. The flush in the new session would
    // bring out anything still waiting.
    SendCsiReply("0n");
    BeginEngineSession();
    FlushSendQueue();
    EXPECT_EQ(Sent(), "");
}

}  // namespace
}  // namespace velm
