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

void AbandonSequenceFor(Byte text) {
    Parser.ParseMode = ParseMode::Text;
    HandleTextByte(text);
}

void FinishTransferStart() {
    Parser.ParseMode = ParseMode::Text;
    Parser.ReceiveStopCode = StopCode::TransferStart;
}

}  // namespace velm
