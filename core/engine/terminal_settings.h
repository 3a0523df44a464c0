// The terminal's settings. They are compiled in: InitTerminalDefaults restores them for each new
// window, and only the fields marked "run time" change afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/engine/color.h"
#include "core/engine/flags.h"

namespace velm {

inline constexpr int kDefaultColumns = 80;
inline constexpr int kDefaultRows = 24;
inline constexpr int kMaxColumns = 500;
inline constexpr int kMaxBufferLines = 500'000;
inline constexpr int kOpaque = 255;
inline constexpr std::size_t kUnitIdLength = 8;

enum class Language { EightBitControls = 1, Japanese, CodePage, AltDbcs, Utf8 };
enum class KanjiCode { None, ShiftJis, Euc, Jis, Utf8, Utf8Composed };
enum class CodePage { None, Windows1251, Koi8R, Cp866, Iso8859Part5 };
enum class KanjiIn { Jis1978 = 1, Jis1983 };               // ESC $ @, ESC $ B
enum class KanjiOut { Ascii = 1, JisRoman, OldJisRoman };  // ESC ( B, ESC ( J, ESC ( H
enum class CrSendMode { Cr, CrOrTelnetCrNul, CrLf };
enum class CrReceiveMode { Plain, CrAddsLf = 2, LfAddsCr };
enum class CursorShape { Block = 1, Bar, Underline };
enum class BeepMode { Off, Sound, Flash };
enum class BackspaceKeyCode { Unset, Bs, Del };
enum class MetaKey { None, Alt, LeftAlt, RightAlt };
enum class MetaMode { EscPrefix, HighBitRaw, HighBitText };
enum class TitleMode { Ignored, RemoteOnly, RemoteFirst, RemoteLast };

enum class FontFlag : std::uint16_t { BoldFonts = 0x01, UnderlineUrls = 0x200 };

enum class TransferStart : std::uint16_t { OnCan = 0x02, OnDle = 0x08 };

enum class TerminalFlag : std::uint16_t {
    JisKatakanaByShiftOut = 0x01,
    DesignatingG0ResetsGl = 0x02,
    LeadByteSurvives = 0x08,
    AcceptC1 = 0x20,
    StatusLine = 0x40,
    ReverseWrap = 0x80,
    ClearOnResize = 0x100,  // Every resize pushes the page away, so DECCOLM need not.
    AlternateScreen = 0x200,
    LockUnitId = 0x400,
    SwapSettingRequestCodes = 0x800,
    MediaCopy = 0x1000,
};

enum class TitleFlag : std::uint16_t {
    Connection = 0x01,
    Number = 0x02,
    VtMark = 0x04,
    ConnectionFirst = 0x08,
    TcpPort = 0x10,
    BaudRate = 0x20,
};

enum class ColorFlag : std::uint16_t {
    BoldIsBright = 0x01,
    SixteenColors = 0x02,
    IndexedColors = 0x04,
    AnsiColors = 0x08,
    BoldPair = 0x10,
    BlinkPair = 0x20,
    ReversePair = 0x40,
    UrlPair = 0x80,
    PaletteFollowsVtPair = 0x100,
    ScreenReversed = 0x200,
};

enum class GlyphCategory : std::uint8_t { BoxDrawing = 0x01, ShadesAndBullets = 0x02, Dots = 0x04 };

enum class Permission : std::uint16_t {
    CursorStyle = 0x01,
    WindowActions = 0x02,
    WindowReports = 0x04,
    TitleReports = 0x08,
    EmptyTitleReports = 0x10,  // Holds over TitleReports.
    GreyCaretWithIme = 0x20,
};

struct TerminalSettings {
    // Files
    std::string HomeDir;
    std::string SetupFileName;  // INI file with the section "BG".
    std::string KeyFileName;    // Run time: made a full path.
    std::string UiLanguageFile;
    std::string PasteWordListFile;

    // Size and scroll-back
    int Columns = kDefaultColumns;  // Run time.
    int Rows = kDefaultRows;        // Run time. Without the status line.
    bool SizeFollowsWindow = true;
    bool WindowEqualsTerminal = false;
    bool ScrollbackEnabled = true;
    int ScrollbackLines = 10'000;              // Run time: the count that was granted.
    int MaxScrollbackLines = kMaxBufferLines;  // Run time: lowered to kMaxBufferLines.
    int ScrollBatchLines = 0;
    bool ScrollOnOutputRule = false;  // Output leaves a scrolled-back view where it is.
    bool ClearOnHomeErase = false;

    // Window
    int WindowPosX = 0;  // Run time, all four.
    int WindowPosY = 0;
    int SecondWindowPosX = 0;
    int SecondWindowPosY = 0;
    int WindowAlpha = kOpaque;
    std::string MouseCursorName = "arrow";
    bool RepaintWhenMaximized = false;

    // Title
    std::string WindowTitle;
    velm::TitleMode TitleMode = velm::TitleMode::Ignored;
    Flags<TitleFlag> TitleFormat;
    std::string HostName;
    std::uint16_t TcpPort = 0;
    std::uint16_t ComPort = 0;
    std::uint32_t TitleBaudRate = 0;
    std::uint32_t TitleNumber = 0;

    // Font and caret
    std::string FontFace = "Lucida Console";
    int FontWidth = 0;  // Run time, while FontFollowsWindow. 0 is the font's own width.
    int FontCharSet = 0;
    Flags<FontFlag> FontFlags;
    bool FontFollowsWindow = false;
    int CellExtraWidth = 0;
    int CellExtraHeight = 0;
    int TextOffsetX = 0;
    int TextOffsetY = 0;
    velm::CursorShape CursorShape = velm::CursorShape::Underline;  // Run time.
    bool SteadyCursor = false;                                     // Run time.
    bool InactiveCaret = true;

    // Colours. Run time: reverse screen flips its flag and exchanges the pairs.
    Flags<ColorFlag> ColorFlags{ColorFlag::BoldIsBright,  ColorFlag::SixteenColors,
                                ColorFlag::IndexedColors, ColorFlag::AnsiColors,
                                ColorFlag::BoldPair,      ColorFlag::BlinkPair,
                                ColorFlag::ReversePair};
    ColorPair VtColorPair{kBlack, kWhite};
    ColorPair BoldColorPair{kBlack, kWhite};
    ColorPair BlinkColorPair{Rgb(255, 0, 0), Rgb(255, 255, 240)};
    ColorPair ReverseColorPair{kWhite, kBlack};
    ColorPair UrlColorPair{kBlack, kBlack};

    // Picture background. Run time: the keys as the display's start-up read them.
    bool BgEnabled = false;
    bool BgUseAlphaBlend = false;
    bool BgFastSizeMove = false;
    bool BgFlickerlessMove = false;
    bool BgNoFrame = false;
    std::string BgPluginPath;
    std::string BgThemeFile;

    // Character codes
    velm::Language Language = velm::Language::Utf8;
    std::string Locale = "chs";
    KanjiCode KanjiCodeReceive = KanjiCode::None;
    KanjiCode KanjiCodeSend = KanjiCode::None;
    bool JisKatakanaReceive = false;  // Half-width katakana by SO and SI.
    bool JisKatakanaSend = false;
    KanjiIn KanjiInKind = KanjiIn::Jis1978;
    KanjiOut KanjiOutKind = KanjiOut::Ascii;
    CodePage CodePageFrom = CodePage::None;
    CodePage CodePageTo = CodePage::None;
    // A UTF-8 device counts these characters one column wide, as line glyphs are.
    Flags<GlyphCategory> SpecialGlyphCategories{
        GlyphCategory::BoxDrawing, GlyphCategory::ShadesAndBullets, GlyphCategory::Dots};
    bool QuestionMarkTwice = false;

    // Emulation
    int TerminalId = 0;
    Flags<TerminalFlag> TerminalFlags{TerminalFlag::LeadByteSurvives, TerminalFlag::AcceptC1,
                                      TerminalFlag::StatusLine,       TerminalFlag::AlternateScreen,
                                      TerminalFlag::LockUnitId,       TerminalFlag::MediaCopy};
    Flags<Permission> PermissionBits;
    Flags<TransferStart> TransferStartBits;
    velm::CrSendMode CrSendMode = velm::CrSendMode::Cr;  // Run time.
    velm::CrReceiveMode CrReceiveMode = velm::CrReceiveMode::Plain;
    velm::BeepMode BeepMode = velm::BeepMode::Off;
    bool LocalEcho = false;  // Run time.
    bool TelnetEchoNegotiation = false;
    bool EightBitControls = false;
    bool GraphicsHandover = false;
    bool LineContinuation = false;
    bool TabNoWrap = false;
    std::string Answerback;
    std::string UnitId;  // Run time, unless locked.

    // Keyboard
    velm::BackspaceKeyCode BackspaceKeyCode = velm::BackspaceKeyCode::Unset;  // Run time.
    bool DeleteSendsDel = false;
    velm::MetaKey MetaKey = velm::MetaKey::None;
    velm::MetaMode MetaMode = velm::MetaMode::EscPrefix;
    bool DisableAppKeypad = false;
    bool DisableAppCursor = false;
    bool KeyTranslationOff = false;
    bool DebugToggleEnabled = false;

    // Mouse
    bool MouseReportingAllowed = false;
    bool CtrlSuppressesMouse = false;
    bool WheelCursorKeysAllowed = false;
    bool CtrlExemptsWheelKeys = false;
    int WheelLines = 0;

    // Selection and clipboard
    std::string WordDelimiters = "\t !\"#$%&'()*+,:;<=>?@[]^`{|}";
    bool DbcsIsDelimiter = true;
    bool LeftButtonOnlySelects = false;
    bool CopyOnSelect = false;
    bool UrlDetection = false;
    bool PasteConfirm = true;
    bool ConfirmSingleLinePaste = true;
    int PasteLineDelay = 0;  // Milliseconds.
};

inline TerminalSettings Settings;

}  // namespace velm
