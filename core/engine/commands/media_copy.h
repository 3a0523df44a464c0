// Printing. There is no printer: what the device sends to it is discarded.
#pragma once

#include "core/engine/ascii.h"

namespace velm {

void RunMediaCopy();
void RunDecMediaCopy();
void SetPrintExtent(bool wholeScreen);

// In printer-controller mode these get all control functions, and look only for the one that
// ends the mode.
void PrinterControlChar(Byte control);
void PrinterEscFinal(Byte final);
void PrinterCsiFinal(Byte final);

}  // namespace velm
