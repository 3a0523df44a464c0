// The parser's state, which lets a sequence be split across any number of ticks. Only the engine
// writes it, apart from DebugDisplayMode, which a key cycles.
#pragma once

#include <array>
#include <cstdint>

#include "core/engine/ascii.h"
#include "core/engine/buffer/cell_attribute.h"

namespace velm {

enum class ParseMode {
    Text,
    Escape,
    DeviceControlString,
    UserKeyDefinitions,
    IgnoredString,
    ControlSequence,
    OperatingSystemCommand,
    AfterDle,
    AfterCan,
};

// Why a batch of received bytes ended early.
enum class StopCode { TransferStart = -1, None = 0, GraphicsHandover = 2 };

enum class DebugDisplayMode { Off, CaretNotation, Hex, Dropped };

enum class MouseTrackingMode {
    Off,
    Locator,
    X10,
    Normal,
    Highlight,
    ButtonEvent,
    AnyEvent,
    EscBrace
};

enum class CharacterSet : Byte { Ascii, Katakana, Kanji, SpecialGraphics };

// Indexes CharacterSetState::Designated.
enum GraphicSet : Byte { G0, G1, G2, G3, kGraphicSetCount };

struct CharacterSetState {
    std::array<CharacterSet, kGraphicSetCount> Designated{};
    GraphicSet GL = G0;  // Invoked into the left half of the code table,
    GraphicSet GR = G0;  // and into the right half.

    CharacterSet Left() const { return Designated[GL]; }
    CharacterSet Right() const { return Designated[GR]; }
};

inline constexpr int kMaxCsiParams = 16;
inline constexpr int kMaxIntermediates = 5;
// The longest list that a parameter carries after its colons: 38:2:id:r:g:b.
inline constexpr int kMaxSubParams = 5;

// What followed a parameter's colons.
struct SubParamList {
    std::array<int, kMaxSubParams> Values{};
    int Count = 0;
};

struct ParserState {
    velm::ParseMode ParseMode = velm::ParseMode::Text;
    StopCode ReceiveStopCode = StopCode::None;

    // The sequence being collected. Both arrays count from 1; read them through sequence.h.
    std::array<int, kMaxCsiParams + 1> CsiParams{};
    int CsiParamCount = 1;
    // Bit n: parameter n has sub-parameters, and CsiSubParams[n] holds them.
    std::uint32_t SubParamMask = 0;
    // After a colon the last parameter collects the digits of a sub-parameter, and its own
    // value waits here.
    bool InSubParams = false;
    int ValueBeforeColon = 0;
    std::array<Byte, kMaxIntermediates + 1> Intermediates{};
    int IntermediateCount = 0;
    Byte PrivatePrefix = 0;
    bool CsiFirstByte = false;
    bool EscJustEntered = false;
    bool StringEscPending = false;

    // How text is written
    CellAttribute CurrentAttribute;
    CharacterSetState Sets;
    bool SingleShiftPending = false;
    GraphicSet SingleShiftSet = G2;
    bool GlyphRunOn = false;  // The pending run is in the special-glyph font.
    bool InsertMode = false;
    bool AutoWrap = false;

    // Other modes
    bool OriginMode = false;
    bool NewLineMode = false;
    bool AlternateScreenActive = false;
    bool PrinterControllerOn = false;
    bool KeyboardEnabled = true;
    int VtLevel = 1;
    velm::DebugDisplayMode DebugDisplayMode = velm::DebugDisplayMode::Off;
    velm::MouseTrackingMode MouseTrackingMode = velm::MouseTrackingMode::Off;
    bool FocusReportingOn = false;
    bool BracketedPasteOn = false;
    bool WheelCursorKeysOn = false;

    // Rarely used, so it comes after the fields that every byte of text reads.
    std::array<SubParamList, kMaxCsiParams + 1> CsiSubParams{};
};

inline ParserState Parser;

// DECSCL names a level by this number plus the level.
inline constexpr int kConformanceLevelBase = 60;

inline bool LevelHasEightBitControls() {
    constexpr int kFirstEightBitLevel = 2;
    return Parser.VtLevel >= kFirstEightBitLevel;
}

}  // namespace velm
