// The attribute that written characters get.
#pragma once

namespace velm {

// SGR
void ApplyGraphicRendition();
// DECSCA
void SetCharacterProtection();

void SetForegroundColor(int index);
void ResetRendition();

}  // namespace velm
