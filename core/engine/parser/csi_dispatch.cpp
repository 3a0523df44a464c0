/*
 * Carries out a finished control sequence. By the time RunCsiFinal is called, the parameters,
 * private prefix and intermediates lie in the shared Parser state, and the final byte alone is
 * passed along. RunCsiFinal puts the parser back into text mode, then chooses a table by
 * printer-controller state, number of intermediates and prefix. The table maps the final byte to a
 * command, and most commands take no argument and leave nothing to return. A final byte without an
 * entry does nothing, so unsupported sequences vanish without reaching the screen.
 */
#include "core/engine/parser/csi_dispatch.h"

#include "core/engine/buffer/status_line.h"
#include "core/engine/buffer/tab_stops.h"
#include "core/engine/commands/cursor_commands.h"
#include "core/engine/commands/cursor_save.h"
#include "core/engine/commands/edit_commands.h"
#include "core/engine/commands/media_copy.h"
#include "core/engine/commands/mode_commands.h"
#include "core/engine/commands/rendition.h"
#include "core/engine/commands/reset.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/replies/locator.h"
#include "core/engine/replies/replies.h"
#include "core/engine/replies/window_operations.h"

namespace velm {
namespace {

// Finals with the same effect share one case, as 'A' and 'k' do, so the two forms cannot drift
// apart. A new final needs its own return, or control falls through into the case below it.
void RunStandardFinal(Byte final) {
    switch (final) {
        case '@': return RunInsertCharacters();                      // ICH
        case 'A':                                                    // CUU
        case 'k': return RunCursorUp();                              // VPB
        case 'B':                                                    // CUD
        case 'e': return RunCursorDown();                            // VPR
        case 'C':                                                    // CUF
        case 'a': return RunCursorForward();                         // HPR
        case 'D':                                                    // CUB
        case 'j': return RunCursorBackward();                        // HPB
        // Two steps in one case: the cursor goes to the start of its line first, then moves
        // vertically exactly as for 'B'. 'F' does the same with the upward move.
        case 'E': MoveToLineStart(); return RunCursorDown();         // CNL
        case 'F': MoveToLineStart(); return RunCursorUp();           // CPL
        case 'G':                                                    // CHA
        case '`': return RunCursorColumnAbsolute();                  // HPA
        case 'H':                                                    // CUP
        case 'f': return RunCursorPosition();                        // HVP
        case 'I': return ForwardTab(CountParam(), Parser.AutoWrap);  // CHT
        case 'J': return RunEraseInDisplay();                        // ED
        case 'K': return RunEraseInLine();                           // EL
        case 'L': return RunInsertLines();                           // IL
        case 'M': return RunDeleteLines();                           // DL
        case 'P': return RunDeleteCharacters();                      // DCH
        case 'S': return RunScrollUp();                              // SU
        case 'T': return RunScrollDown();                            // SD
        case 'X': return RunEraseCharacters();                       // ECH
        case 'Z': return BackwardTab(CountParam());                  // CBT
        case 'c': return SendPrimaryAttributes();                    // DA1
        case 'd': return RunLinePositionAbsolute();                  // VPA
        // The parameter here selects which stops to clear, 0 for the one at the cursor and 3 for
        // all, so it is read with Param and not as a repeat count.
        case 'g': return ClearTabStop(Param(1));                     // TBC
        case 'h': return SetAnsiModes();                             // SM
        case 'i': return RunMediaCopy();                             // MC
        case 'l': return ResetAnsiModes();                           // RM
        case 'm': return ApplyGraphicRendition();                    // SGR
        case 'n': return SendStatusReport();                         // DSR
        case 'r': return RunSetScrollRegion();                       // DECSTBM
        // Calls the same function as ESC 7 in esc_dispatch.cpp, and 'u' the same as ESC 8, so a
        // position saved by one form can be restored by the other.
        case 's': return SaveCursorState();                          // SCOSC
        case 't': return RunWindowOperation();                       // XTWINOPS
        case 'u': return RestoreCursorState();                       // SCORC
        default: return;
    }
}

// A '?' gives familiar final bytes another meaning, which is why this table is separate: CSI 4 h
// reaches SetAnsiModes, but CSI ? 25 h reaches SetDecModes.
void RunDecPrivateFinal(Byte final) {
    switch (final) {
        case 'J': return RunSelectiveEraseInDisplay();  // DECSED
        case 'K': return RunSelectiveEraseInLine();     // DECSEL
        case 'h': return SetDecModes();                 // DECSET
        case 'i': return RunDecMediaCopy();             // DECMC
        case 'l': return ResetDecModes();               // DECRST
        case 'n': return SendDecDeviceStatus();         // DECDSR
        default: return;
    }
}

// Here 'J' and 'K' run private commands, not the erase commands that they name without the prefix.
void RunGreaterPrivateFinal(Byte final) {
    switch (final) {
        case 'J': return RunPrivateAreaCommand();
        case 'K': return RunPrivateLineCommand();
        case 'c': return SendSecondaryAttributes();  // DA2
        default: return;
    }
}

void RunEqualsPrivateFinal(Byte final) {
    if (final == 'c') SendTertiaryAttributes();  // DA3
}

// Zero means that no prefix came. The collector also stores '<', which has no case here, so such a
// sequence is dropped whole instead of running as if it had no prefix.
void RunFinalWithPrefix(Byte final) {
    switch (Parser.PrivatePrefix) {
        case 0: return RunStandardFinal(final);
        case '?': return RunDecPrivateFinal(final);
        case '>': return RunGreaterPrivateFinal(final);
        case '=': return RunEqualsPrivateFinal(final);
        default: return;
    }
}

// The quote keeps these finals apart from others with the same letter: 'q' after a quote sets
// character protection, while 'q' after a space sets the cursor style.
void RunQuoteFinal(Byte final) {
    switch (final) {
        case 'p': return SetConformanceLevel();     // DECSCL
        case 'q': return SetCharacterProtection();  // DECSCA
        default: return;
    }
}

void RunDollarFinal(Byte final) {
    switch (final) {
        case 'z': return RunEraseRectangle();           // DECERA
        case '{': return RunSelectiveEraseRectangle();  // DECSERA
        case '}': return SelectActiveStatusDisplay();   // DECSASD
        case '~': return SelectStatusLineType();        // DECSSDT
        default: return;
    }
}

// An intermediate has one value, so at most one of these tests succeeds although they are not
// chained with else. Keep the conditions exclusive when adding one, or a single sequence could run
// two commands.
void RunFinalAfter(Byte intermediate, Byte final) {
    if (intermediate == ' ' && final == 'q') SetCursorStyle();     // DECSCUSR
    if (intermediate == '!' && final == 'p') SoftResetEmulator();  // DECSTR
    if (intermediate == '"') RunQuoteFinal(final);
    if (intermediate == '$') RunDollarFinal(final);
    if (intermediate == '\'') RunLocatorCommand(final);
}

}  // namespace

void RunCsiFinal(Byte final) {
    // Set before the command runs, so that a command which chooses another parse mode has the last
    // word.
    Parser.ParseMode = ParseMode::Text;
    // Tested first, so that while the printer controller is on no table in this file is consulted
    // and the screen commands stay out of play.
    if (Parser.PrinterControllerOn) {
        PrinterCsiFinal(final);
    } else if (Parser.IntermediateCount == 0) {
        RunFinalWithPrefix(final);
    } else if (Parser.IntermediateCount == 1) {
        // Exactly one intermediate is handled. A sequence with two or more matches neither branch
        // and is ignored.
        RunFinalAfter(AllIntermediates().front(), final);
    }
}

}  // namespace velm
