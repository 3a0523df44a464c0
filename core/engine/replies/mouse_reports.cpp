/*
 * Decides whether a mouse event belongs to the device, and encodes it in the form that the
 * tracking mode calls for. SendMouseEvent updates the locator's pointer first, then branches on
 * the mode; its result tells the caller whether the view may still use the event. The
 * button-tracking modes share LastReport, which remembers the last cell and the held button, so
 * that motion is reported once per cell and drags carry the right button. Replies leave through
 * the sending queue.
 */
#include "core/engine/replies/mouse_reports.h"

#include <algorithm>
#include <string>

#include "core/engine/geometry.h"
#include "core/engine/parser_state.h"
#include "core/engine/replies/locator.h"
#include "core/engine/replies/replies.h"
#include "core/engine/seam/input.h"
#include "core/engine/sending/queues.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

// A report's code is a button's number plus any of these.
enum ReportCode { kNoButton = 3, kShift = 4, kAlt = 8, kCtrl = 16, kDrag = 32, kWheel = 64 };

// Each number of a report is one byte, counted from the blank.
constexpr int kMaxCoordinate = 0xFF - ' ';

struct ReportedPointer {
    // Cells under the pointer count from 1, so this matches none of them and the first motion is
    // seen as a move.
    CellPosition Cell{-1, -1};
    int Button = kNoButton;
};

ReportedPointer LastReport;

// Counted from 1.
CellPosition CellUnderPointer(int x, int y) {
    const CellHit hit = PixelToCell(x, y);
    return {std::max(hit.Column + 1, 1), std::max(hit.Line + 1, 1)};
}

// The largest coordinate is 255 - 32 = 223; a pointer further out is reported at that edge, since
// a larger number would wrap round in its byte.
CellPosition LimitToOneByte(CellPosition cell) {
    return {std::min(cell.Column, kMaxCoordinate), std::min(cell.Line, kMaxCoordinate)};
}

int Modifiers() {
    return (IsShiftDown() ? kShift : 0) | (IsAltDown() ? kAlt : 0) | (IsCtrlDown() ? kCtrl : 0);
}

std::string FormatMouseReport(int code, CellPosition cell) {
    // A wheel turn down with Ctrl held is 1 + 64 + 16 = 81, sent as byte 113.
    const auto encode = [](int number) { return static_cast<char>(' ' + number); };
    return {'M', encode(code), encode(cell.Column), encode(cell.Line)};
}

std::string FormatEscBraceReport(CellPosition cell) {
    // Written in decimal, with the line before the column, so this form needs no one-byte limit.
    return std::string("\e}") + std::to_string(cell.Line) + ',' + std::to_string(cell.Column) +
           '\r';
}

// For the modes that report only presses. The release is the device's too, though it is not told.
bool IsButtonEvent(MouseEvent event) {
    return event == MouseEvent::Press || event == MouseEvent::Release;
}

// Normal mode falls through to false, which leaves its motion to the view.
bool WantsMotionTo(CellPosition cell) {
    if (cell == LastReport.Cell) return false;
    return Parser.MouseTrackingMode == MouseTrackingMode::AnyEvent ||
           (Parser.MouseTrackingMode == MouseTrackingMode::ButtonEvent &&
            LastReport.Button != kNoButton);
}

bool SendTrackingReport(MouseEvent event, int button, CellPosition cell) {
    int code = button;
    switch (event) {
        case MouseEvent::Press: LastReport = {cell, button}; break;
        case MouseEvent::Release:
            LastReport = {cell, kNoButton};
            code = kNoButton;
            break;
        case MouseEvent::Motion:
            if (!WantsMotionTo(cell)) return false;
            // The button is kept, since a motion event does not tell which one is held.
            LastReport.Cell = cell;
            code = LastReport.Button == kNoButton ? kNoButton : LastReport.Button | kDrag;
            break;
        // LastReport is left alone, so turning the wheel during a drag does not end the drag.
        case MouseEvent::Wheel: code |= kWheel; break;
    }
    SendCsiReply(FormatMouseReport(code | Modifiers(), cell));
    return true;
}

}  // namespace

bool SendMouseEvent(MouseEvent event, MouseButton button, int x, int y) {
    // Tracked before any early return, or a button released while Ctrl suppresses reports would
    // remain held in the locator's state.
    TrackPointer(event, button, {x, y});
    if (Settings.CtrlSuppressesMouse && IsCtrlDown()) return false;

    const CellPosition cell = CellUnderPointer(x, y);
    const int number = static_cast<int>(button);
    const bool pressed = event == MouseEvent::Press;
    switch (Parser.MouseTrackingMode) {
        case MouseTrackingMode::Locator: return SendLocatorReport(event, button);
        case MouseTrackingMode::X10:
            // Sent without modifiers, unlike the reports of the later modes.
            if (pressed) SendCsiReply(FormatMouseReport(number, LimitToOneByte(cell)));
            return IsButtonEvent(event);
        case MouseTrackingMode::EscBrace:
            if (pressed) SendThroughQueue(FormatEscBraceReport(cell));
            return IsButtonEvent(event);
        case MouseTrackingMode::Normal:
        case MouseTrackingMode::ButtonEvent:
        case MouseTrackingMode::AnyEvent:
            return SendTrackingReport(event, number, LimitToOneByte(cell));
        default: return false;
    }
}

void SendFocusEvent(bool gained) {
    if (Parser.FocusReportingOn) SendCsiReply(gained ? "I" : "O");
}

bool WheelSendsCursorKeys() {
    return Parser.WheelCursorKeysOn && Modes.AppCursorKeys && !Settings.DisableAppCursor &&
           !(Settings.CtrlExemptsWheelKeys && IsCtrlDown());
}

void ResetMouseState() {
    LastReport = {};
    ResetLocator();
}

}  // namespace velm
