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

// Values beyond the list's room are dropped, though still counted.
void StartSubParameter() {
    SubParamList& list = Parser.CsiSubParams[Parser.CsiParamCount];
    Parser.InSubParams = true;
    if (list.Count > kMaxSubParams) return;
    if (list.Count < kMaxSubParams) list.Values[list.Count] = 0;
    ++list.Count;
}

void AppendSubParameterDigit(Byte byte) {
    SubParamList& list = Parser.CsiSubParams[Parser.CsiParamCount];
    if (list.Count <= kMaxSubParams) {
        int& value = list.Values[list.Count - 1];
        value = AppendDigit(value, byte);
    }
}

void AbandonSequenceFor(Byte text) {
    Parser.ParseMode = ParseMode::Text;
    HandleTextByte(text);
}

void FinishTransferStart() {
    Parser.ParseMode = ParseMode::Text;
    Parser.ReceiveStopCode = StopCode::TransferStart;
}

}  // namespace velm
