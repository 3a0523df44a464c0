// The double-byte codes: Shift_JIS, EUC-JP and JIS, and the second double-byte family.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void DecodeJapaneseByte(Byte byte);
void DecodeAltDbcsByte(Byte byte);

// Forgets a character that was begun.
void ResetDbcsDecoders();

}  // namespace velm
