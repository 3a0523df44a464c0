/*
 * Carries out a finished escape sequence. RunEscFinal returns the parser to text, hands the final
 * byte to the printer controller if that is on, and otherwise chooses by the number of
 * intermediates. With none, the byte is a complete command or the introducer of a longer sequence
 * or string, whose Begin function opens the next stage of parsing. With one or two, it mostly
 * designates character sets.
 */
#include "core/engine/parser/esc_dispatch.h"

#include "core/engine/buffer/tab_stops.h"
#include "core/engine/commands/cursor_commands.h"
#include "core/engine/commands/cursor_save.h"
#include "core/engine/commands/edit_commands.h"
#include "core/engine/commands/format_effectors.h"
#include "core/engine/commands/media_copy.h"
#include "core/engine/commands/reset.h"
#include "core/engine/commands/reverse_screen.h"
#include "core/engine/commands/scrolling.h"
#include "core/engine/parser/control_strings.h"
#include "core/engine/parser/osc_collector.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/replies/replies.h"
#include "core/engine/terminal_modes.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/character_sets.h"

namespace velm {
namespace {

void RunPlainFinal(Byte final) {
    switch (final) {
        case '6': return RunBackIndex();                 // DECBI
        case '7': return SaveCursorState();              // DECSC
        case '8': return RestoreCursorState();           // DECRC
        case '9': return RunForwardIndex();              // DECFI
        case '=': Modes.AppKeypad = true; return;        // DECKPAM
        case '>': Modes.AppKeypad = false; return;       // DECKPNM
        case 'D': return LineFeed();                     // IND
        case 'E': MoveToLineStart(); return LineFeed();  // NEL
        case 'H': return SetTabStop();                   // HTS
        case 'M': return ReverseIndex();                 // RI
        case 'N': return SingleShift(G2);                // SS2
        case 'O': return SingleShift(G3);                // SS3
        // This and the other introducers below only begin something: the bytes that follow go to
        // the collector of the new mode, and the command runs when that collector finishes.
        case 'P': return BeginDcsString();               // DCS
        case 'X':                                        // SOS
        case '^':                                        // PM
        case '_': return BeginIgnoredString();           // APC
        case 'Z': return SendPrimaryAttributes();        // DECID
        case '[': return BeginCsiSequence();             // CSI
        case ']': return BeginOscString();               // OSC
        case 'c': return ResetToInitialState();          // RIS
        case 'g': return FlashScreen();                  // Visual bell
        case 'n': return InvokeLeft(G2);                 // LS2
        case 'o': return InvokeLeft(G3);                 // LS3
        case '|': return InvokeRight(G3);                // LS3R
        case '}': return InvokeRight(G2);                // LS2R
        case '~': return InvokeRight(G1);                // LS1R
        default: return;
    }
}

// The intermediates ( ) * + name G0 to G3.
bool NamesGraphicSet(Byte intermediate) {
    return ByteRange{'(', '+'}.Contains(intermediate);
}
GraphicSet GraphicSetOf(Byte intermediate) {
    // '(' gives 0 and '+' gives 3, so the enumerators G0 to G3 must stay consecutive from zero.
    // Call this only after NamesGraphicSet has accepted the byte.
    return static_cast<GraphicSet>(intermediate - '(');
}

void RequestGraphicsHandover(Byte final) {
    // No bytes are passed, so nothing is put back on the receive queue; the batch just stops, and
    // what follows the sequence is still unread.
    if (final == '0' && Settings.GraphicsHandover) HandOverToGraphics();
}

void RunFinalAfter(Byte intermediate, Byte final) {
    // Covers all finals, so a new sequence that starts with one of these four intermediates must
    // be tested above this branch.
    if (NamesGraphicSet(intermediate)) {
        DesignateCharset94(GraphicSetOf(intermediate), final);  // SCS
    } else if (intermediate == '$' && (final == '@' || final == 'B')) {
        // The short form names no set and means G0: ESC $ B. The form that names one, such as ESC
        // $ ) B for G1, has two intermediates and goes to the other overload.
        DesignateKanjiSet(G0, final);
    } else if (intermediate == ' ') {
        SelectControlWidth(final);  // S7C1T, S8C1T
    } else if (intermediate == '#' && final == '8') {
        FillAlignmentPattern();  // DECALN
    }
}

void RunFinalAfter(Byte first, Byte second, Byte final) {
    // The final byte is not checked here, unlike in the short form, but passed on as it came.
    if (first == '$' && NamesGraphicSet(second)) DesignateKanjiSet(GraphicSetOf(second), final);
    if (first == '%' && second == '!') RequestGraphicsHandover(final);
}

}  // namespace

void RunEscFinal(Byte final) {
    // Must precede the dispatch. BeginOscString, for one, sets its own mode, and setting text
    // afterwards would spill the string onto the screen.
    Parser.ParseMode = ParseMode::Text;
    if (Parser.PrinterControllerOn) return PrinterEscFinal(final);
    const std::string_view intermediates = AllIntermediates();
    switch (intermediates.size()) {
        case 0: return RunPlainFinal(final);
        case 1: return RunFinalAfter(intermediates[0], final);
        case 2: return RunFinalAfter(intermediates[0], intermediates[1], final);
        // Three or more intermediates match no sequence and are ignored.
        default: return;
    }
}

}  // namespace velm
