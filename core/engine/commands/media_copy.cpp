#include "core/engine/commands/media_copy.h"

#include "core/engine/parser/sequence.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

enum MediaCopy { kPrintScreen = 0, kPrintLine = 1, kControllerOff = 4, kControllerOn = 5 };

bool PrintWholeScreen = true;

bool IsRequested(MediaCopy what) {
    return Param(1) == what && Settings.TerminalFlags.Has(TerminalFlag::MediaCopy);
}

// Where a printer would be served.
void PrintScreen(bool /*scrollRegionOnly*/) {}
void PrintCursorLine() {}

}  // namespace

void RunMediaCopy() {
    if (IsRequested(kPrintScreen)) PrintScreen(!PrintWholeScreen);
    if (IsRequested(kControllerOn)) Parser.PrinterControllerOn = true;
}

void RunDecMediaCopy() {
    if (IsRequested(kPrintLine)) PrintCursorLine();
}

void SetPrintExtent(bool wholeScreen) {
    PrintWholeScreen = wholeScreen;
}

void PrinterControlChar(Byte control) {
    if (control == kEsc) BeginEscSequence();
    if (control == kCsi) BeginCsiSequence();
}

void PrinterEscFinal(Byte final) {
    if (final == '[' && Parser.IntermediateCount == 0) BeginCsiSequence();
}

void PrinterCsiFinal(Byte final) {
    const bool standard = Parser.IntermediateCount == 0 && Parser.PrivatePrefix == 0;
    if (standard && final == 'i' && Param(1) == kControllerOff) Parser.PrinterControllerOn = false;
}

}  // namespace velm
