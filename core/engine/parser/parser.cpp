/*
 * Holds the less frequent steps of the state machine: collecting escape sequences, keeping
 * sub-parameters, and leaving a sequence early. Values after a colon are gathered in the same
 * CsiParams slot as the main value, so StartSubParameter sets the main value aside and
 * EndSubParameters puts it back.
 */
#include "core/engine/parser/parser.h"

#include "core/engine/parser/esc_dispatch.h"

namespace velm {

void CollectEscSequence(Byte byte) {
    if (IsControl(byte)) {
        ExecuteControlChar(byte);
    } else if (IsIntermediate(byte)) {
        CollectIntermediate(byte);
    } else if (byte < kDel) {
        RunEscFinal(byte);
    } else if (byte != kDel) {
        AbandonSequenceFor(byte);
    }
    Parser.EscJustEntered = false;
}

namespace {

// Values beyond the list's room are dropped.
void KeepSubParameter(SubParamList& list, int value) {
    if (list.Count < kMaxSubParams) list.Values[list.Count++] = value;
}

}  // namespace

// Runs at each colon. For 4:3 it sets 4 aside and clears the slot, which then gathers 3; at the
// end 3 goes to the list and 4 returns to the slot.
void StartSubParameter() {
    const int position = Parser.CsiParamCount;
    int& digits = Parser.CsiParams[position];
    if (Parser.InSubParams) {
        KeepSubParameter(Parser.CsiSubParams[position], digits);
    } else {
        Parser.InSubParams = true;
        Parser.ValueBeforeColon = digits;
        if (!HasSubParams(position)) Parser.CsiSubParams[position].Count = 0;
        Parser.SubParamMask |= 1U << position;
    }
    digits = 0;
}

void EndSubParameters() {
    const int position = Parser.CsiParamCount;
    KeepSubParameter(Parser.CsiSubParams[position], Parser.CsiParams[position]);
    Parser.CsiParams[position] = Parser.ValueBeforeColon;
    Parser.InSubParams = false;
}

void FinishCsiSequence(Byte final) {
    // The last group has no separator after it, so its value is still in the slot and must be
    // stored before the command reads the parameters.
    if (Parser.InSubParams) EndSubParameters();
    RunCsiFinal(final);
}

// A prefix counts only as the first byte after the introducer.
void CollectColonOrPrefix(Byte byte) {
    if (byte == ':') return StartSubParameter();
    if (Parser.CsiFirstByte) Parser.PrivatePrefix = byte;
}

void AbandonSequenceFor(Byte text) {
    // Text mode comes first, and then the byte is handled as text, so the byte that broke the
    // sequence is not lost.
    Parser.ParseMode = ParseMode::Text;
    HandleTextByte(text);
}

void FinishTransferStart() {
    Parser.ParseMode = ParseMode::Text;
    Parser.ReceiveStopCode = StopCode::TransferStart;
}

}  // namespace velm
