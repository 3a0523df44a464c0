// Designating character sets to G0..G3, and invoking those into the halves of the code table.
#pragma once

#include "core/engine/parser_state.h"

namespace velm {

void DesignateCharset94(GraphicSet target, Byte final);
void DesignateKanjiSet(GraphicSet target, Byte final);

inline void InvokeLeft(GraphicSet set) {
    Parser.Sets.GL = set;
}
inline void InvokeRight(GraphicSet set) {
    Parser.Sets.GR = set;
}
void ShiftOut();

// For the next printable byte only.
inline void SingleShift(GraphicSet set) {
    Parser.SingleShiftSet = set;
    Parser.SingleShiftPending = true;
}

CharacterSetState InitialCharacterSets();

// Also ends a double-byte character, and hands the code settings to the send path.
void ResetCharacterSets();

}  // namespace velm
