// The keyboard's and the clipboard's side of the seam.
#include "core/engine/seam/input.h"

#include <vector>

#include "tools/windowless/windowless.h"

namespace velm {
namespace {

// Exactly as large as was asked for, so that the sanitizer sees a copy that leaves it.
std::vector<char> CopyBlock;

}  // namespace

bool IsAltDown() {
    return Windowless.AltDown;
}
bool IsCtrlDown() {
    return Windowless.CtrlDown;
}
bool IsShiftDown() {
    return Windowless.ShiftDown;
}
bool PasteInProgress() {
    return Windowless.Pasting;
}

char* BeginCopy(std::size_t size) {
    if (size == 0 || Windowless.OutOfMemory) return nullptr;
    CopyBlock = std::vector<char>(size, '#');
    return CopyBlock.data();
}

void FinishCopy() {
    Windowless.Clipboard = CopyBlock.data();
}

}  // namespace velm
