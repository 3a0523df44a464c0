/*
 * Checks typed and queued text on its way to the device, and the local echo that goes into the
 * receive queue instead. A test starts a terminal with chosen settings, pushes bytes through the
 * sending functions, and compares what Sent() or the receive queue gives back. Reading either side
 * empties it, so each expectation covers only the bytes since the last read. The queues and
 * connection flags are shared globals, while half-finished characters and the edited line are
 * carried from one call to the next.
 */
#include "core/engine/sending/send_path.h"

#include "core/engine/commands/reset.h"
#include "core/engine/connection_state.h"
#include "core/engine/seam/system.h"
#include "core/engine/sending/queues.h"
#include "tests/core/engine/terminal_fixture.h"

namespace velm {
namespace {

using namespace std::string_literals;
using SendPathTest = TerminalTest;

// The character 中 in GBK. Its two bytes can be handed over in separate calls, which several tests
// rely on.
const std::string kZhongGbk = "\xD6\xD0";
const std::string kKanji = "\x88\x9F";  // Shift_JIS
// Half-width ｱ, a single byte in Shift_JIS. EUC puts 0x8E before it, and JIS with shifts sends it
// as 0x31 between SO and SI.
const std::string kKatakana = "\xB1";
// Only the locale knows it: the built-in Shift_JIS table stops before its row.
const std::string kCircledOne = "\x87\x40";

// Empties the queue as it reads, so a second call returns only what was queued in between.
std::string TakeReceiveQueue() {
    std::string bytes;
    while (Connection.ReceiveQueue.Count > 0) bytes += Connection.ReceiveQueue.TakeFront();
    return bytes;
}

// Sets the same code for both directions, because the echo is encoded with the receiving code and
// must match what is sent.
Configure Japanese(KanjiCode code, bool katakanaByShift = false, KanjiIn in = KanjiIn::Jis1978,
                   KanjiOut out = KanjiOut::Ascii) {
    return [=](TerminalSettings& settings) {
        settings.Language = Language::Japanese;
        settings.Locale = "japanese";
        settings.KanjiCodeSend = settings.KanjiCodeReceive = code;
        settings.JisKatakanaSend = settings.JisKatakanaReceive = katakanaByShift;
        settings.KanjiInKind = in;
        settings.KanjiOutKind = out;
    };
}

// The code page pair describes receiving, so sending runs it backwards: typed 0xE0, the
// Windows-1251 а, leaves as 0xC1 in KOI8-R.
Configure Speaks(Language language, KanjiCode code = KanjiCode::None) {
    return [=](TerminalSettings& settings) {
        settings.Language = language;
        settings.KanjiCodeSend = settings.KanjiCodeReceive = code;
        settings.CodePageFrom = CodePage::Koi8R;
        settings.CodePageTo = CodePage::Windows1251;
    };
}

// Each text goes out once whole and once byte by byte, and both runs must give the same result.
// This fails if a pending lead byte or the current shift state is lost between calls.
TEST_F(SendPathTest, TextAndItsEchoAreEncodedAlikeHoweverTheyAreSplit) {
    struct Case {
        const char* Name;
        Configure Settings;
        std::string Typed;
        std::string Encoded;
    };
    using enum KanjiCode;
    const std::string mixed = "x" + kKanji + kKanji + kKatakana + "y";
    // In plain JIS, the kanji 0x889F becomes the bytes "0!" after an escape sequence that is sent
    // once for a run of kanji, and another returns to single bytes before the next character.
    // After SO, the SI comes behind the kanji-in sequence. A CR directly after a GBK lead byte is
    // consumed as its trail, so the pair becomes U+FFFD and no line end is sent.
    const Case cases[] = {
        {"UTF-8", nullptr, "a\b\x15\r\0"s + kZhongGbk + "\xA1\xC1", "a\b\x15\r\0中×"s},
        {"CR as a trail byte", nullptr, "\xD6\rz", "\uFFFDz"},
        {"Shift_JIS", Japanese(ShiftJis), mixed, mixed},
        {"EUC", Japanese(Euc), mixed, "x\xB0\xA1\xB0\xA1\x8E\xB1y"},
        {"Japanese UTF-8", Japanese(Utf8), mixed, "x亜亜ｱy"},
        {"Japanese UTF-8 beyond the table", Japanese(Utf8), kCircledOne + kKanji + "A" + kKatakana,
         "①亜Aｱ"},
        {"JIS", Japanese(Jis), mixed, "x\e$@0!0!\e(B\xB1y"},
        {"JIS with SO", Japanese(Jis, true, KanjiIn::Jis1983, KanjiOut::JisRoman), mixed,
         "x\e$B0!0!\e(J\0161\017y"},
        {"kanji after SO", Japanese(Jis, true, KanjiIn::Jis1978, KanjiOut::OldJisRoman),
         kKatakana + kKatakana + kKanji + "\r", "\01611\e$@\0170!\e(H\r"},
        {"other double-byte", Speaks(Language::AltDbcs, Euc), kZhongGbk, kZhongGbk},
        {"other double-byte, UTF-8", Speaks(Language::AltDbcs, Utf8), kZhongGbk, "中"},
        {"code page", Speaks(Language::CodePage), "z\xE0", "z\xC1"},
        {"8-bit", Speaks(Language::EightBitControls, Utf8), "\xE0\r\xFF", "\xE0\r\xFF"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Start(test.Settings);
        // The result counts typed bytes taken, not encoded bytes, which can be more.
        EXPECT_EQ(SendTypedText(test.Typed), std::ssize(test.Typed));
        EXPECT_EQ(Sent(), test.Encoded);
        // Sending and echoing alternate on every byte, so each needs its own memory of an
        // unfinished character.
        for (const char byte : test.Typed) {
            SetRuntimeLocale("C");  // As the host may do at any time.
            SendTypedText({&byte, 1});
            SetRuntimeLocale("C");
            EchoTypedText({&byte, 1});
        }
        EXPECT_EQ(Sent(), test.Encoded);
        EXPECT_EQ(TakeReceiveQueue(), test.Encoded);
    }
}

TEST_F(SendPathTest, LineEndsAndIacFollowTheModeAndTelnet) {
    struct Case {
        const char* Mode;
        bool Telnet;
        bool Binary;
        std::string Typed;
        std::string Queued;
    };
    // A typed CR gains an LF under mode 20, while a queued CR does not. Over Telnet a queued CR is
    // followed by NUL unless the link is binary, but a typed one gets the NUL only after an
    // explicit reset of mode 20. The byte 0xFF is doubled over Telnet even in binary, since a
    // single one would start a command.
    const Case cases[] = {
        {"", false, false, "\r\xFF", "\r\xFF"},
        {"\e[20l", false, false, "\r\xFF", "\r\xFF"},
        {"\e[20h", false, false, "\r\n\xFF", "\r\xFF"},
        {"", true, false, "\r\xFF\xFF", "\r\0\xFF\xFF"s},
        {"\e[20l", true, false, "\r\0\xFF\xFF"s, "\r\0\xFF\xFF"s},
        {"\e[20l", true, true, "\r\xFF\xFF", "\r\xFF\xFF"},
    };
    for (const Language language : {Language::EightBitControls, Language::AltDbcs}) {
        for (const Case& test : cases) {
            Start(Speaks(language));
            Feed(test.Mode);
            Connection.Telnet = test.Telnet;
            Connection.TelnetBinary = test.Binary;
            SendTypedText("\r\xFF");
            EXPECT_EQ(Sent(), test.Typed);
            SendThroughQueue("\r\xFF");
            EXPECT_EQ(Sent(), test.Queued);
            QueueEcho("\r\xFF");
            EXPECT_EQ(TakeReceiveQueue(), test.Queued);
        }
    }
}

TEST_F(SendPathTest, TextLongerThanTheQueueLeavesWholeAndInOrder) {
    // 5000 bytes exceed the queue, so it has to be flushed midway. The waiting "first" must still
    // leave ahead of the typed text.
    const std::string text = Repeat("0123456789", 500);
    for (const Language language : {Language::EightBitControls, Language::Utf8}) {
        Start(Speaks(language));
        QueueSend("first");
        EXPECT_EQ(SendTypedText(text), 5000);
        SendThroughQueue(text);
        EXPECT_EQ(Sent(), Repeat(text, 2).insert(0, "first"));
    }
}

TEST_F(SendPathTest, LineEditingHoldsTheLineUntilCr) {
    for (const Language language : {Language::EightBitControls, Language::Utf8}) {
        Start(Speaks(language));
        Connection.LineEditMode = true;
        // 0x15 erases "wrong", the next backspace finds nothing to erase, and the last one removes
        // the x, which leaves "ls".
        SendTypedText("wrong\x15\blx\bs");
        EXPECT_EQ(Sent(), "");
        // The CR releases "ls". The two backspaces after it cannot reach a line already sent, and
        // "half" stays in the editor.
        SendTypedText("\r\b\bpwd\rhalf");
        EXPECT_EQ(Sent(), "ls\rpwd\r");

        // Drops "half", which would otherwise stand before the x's and take up room.
        ClearLineEdit();
        // The line holds no more than kQueueSize bytes and the rest is refused. A backspace then
        // makes room for the CR, so a full line can still be sent.
        EXPECT_EQ(SendTypedText(std::string(2000, 'x')), kQueueSize);
        EXPECT_EQ(SendTypedText("\b\r"), 2);
        EXPECT_EQ(Sent(), std::string(kQueueSize - 1, 'x') + '\r');

        // While a line is edited, 0x15 is echoed as a move to the first column and an erase to the
        // end of the line, so the screen matches the emptied editor.
        EchoTypedText("x\b\x15");
        EXPECT_EQ(TakeReceiveQueue(), "x\b\e[G\e[K");
    }
}

TEST_F(SendPathTest, EchoReachesTheScreenBeforeTheDevicesBytes) {
    EchoTypedText("a" + kZhongGbk);
    Feed("b");
    EXPECT_EQ(Page(), Lines{"a中b"});
    EXPECT_EQ(Sent(), "");
}

TEST_F(SendPathTest, EchoKeepsACharacterThatDoesNotFitForTheNextTry) {
    // Leaves two free places, while 中 needs three in UTF-8.
    const std::string filler(kQueueSize - 2, 'x');
    QueueEcho(filler);
    // Only the lead byte is taken. The caller offers the trail byte again once a place is free,
    // and the character then goes in whole.
    EXPECT_EQ(EchoTypedText(kZhongGbk), 1);
    Connection.ReceiveQueue.TakeFront();
    EXPECT_EQ(EchoTypedText(kZhongGbk.substr(1)), 1);
    EXPECT_EQ(TakeReceiveQueue(), filler.substr(1) + "中");
}

TEST_F(SendPathTest, FullSendQueueSplitsNoTelnetUnit) {
    Connection.Telnet = true;
    const std::string filler(kQueueSize - 1, 'x');
    // With Telnet on, the CR needs two places because of its NUL and only one is left, so it is
    // refused whole.
    EXPECT_EQ(QueueSend(filler + "\r"), kQueueSize - 1);
    // AddToSendQueue adds no NUL, so here the CR fits in the last place and only the y is refused.
    EXPECT_EQ(AddToSendQueue("\ry"), 1);
    FlushSendQueue();
    EXPECT_EQ(Sent(), filler + "\r");
}

TEST_F(SendPathTest, PushedBackByteIsReadFirstUnlessTheQueueIsFull) {
    QueueEcho("AB");
    PushBackReceivedByte('1');
    EXPECT_EQ(Connection.ReceiveQueue.TakeFront(), '1');
    // Bytes pushed back are read in reverse order: 2 and then 3 come out as "32", ahead of what
    // was queued.
    PushBackReceivedByte('2');
    PushBackReceivedByte('3');
    EXPECT_EQ(TakeReceiveQueue(), "32AB");

    // A full queue drops the pushed-back byte and keeps its contents as they were.
    const std::string full(kQueueSize, 'x');
    QueueEcho(full);
    PushBackReceivedByte('4');
    EXPECT_EQ(TakeReceiveQueue(), full);
}

TEST_F(SendPathTest, ClosedQueuesSwallowEverything) {
    // After the session ends the queues report all bytes as taken but store none, so a caller that
    // repeats until everything is accepted still finishes.
    EndEngineSession();
    const std::string text(2000, 'x');
    for (const auto take : {QueueSend, AddToSendQueue, QueueEcho, EchoTypedText}) {
        EXPECT_EQ(take(text), 2000);
    }
    PushBackReceivedByte('x');
    EXPECT_EQ(Connection.SendQueue.Count + Connection.ReceiveQueue.Count, 0);
}

}  // namespace
}  // namespace velm
