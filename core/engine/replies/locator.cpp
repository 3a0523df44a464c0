/*
 * Keeps the pointer's last position and held buttons, and turns them into DEC locator reports.
 * TrackPointer must run before SendLocatorReport, because a report is built from the tracked state
 * and not from the event, so a release is reported with its button already cleared. Device
 * commands arrive through RunLocatorCommand, which switches locator mode, selects events, sets a
 * filter rectangle or asks for a report at once. Whether the mode is on lives in
 * Parser.MouseTrackingMode; the rest is in Locator.
 */
#include "core/engine/replies/locator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/engine/parser/sequence.h"
#include "core/engine/replies/replies.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

enum LocatorEvent { kRequested = 1, kLeftDown = 2, kLeftUp = 3, kLeftFilter = 10 };
// Down and up alternate, so the right button's events are 2 + 2 * 2 = 6 and 3 + 2 * 2 = 7.
constexpr int kEventsPerButton = 2;
constexpr int kLeftButtonBit = 4;  // Middle and right follow in the lower bits.

enum Reporting { kReportingOff, kReportingOn, kReportOnce };
constexpr int kPixelUnits = 1;

enum EventSelection { kRequestsOnly, kDownOn, kDownOff, kUpOn, kUpOff };

// In cells or pixels, counted from 1.
struct LocatorPosition {
    int Row = 0;
    int Column = 0;
};

// Inclusive.
struct FilterRectangle {
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;

    bool Contains(LocatorPosition position) const {
        return position.Row >= Top && position.Row <= Bottom && position.Column >= Left &&
               position.Column <= Right;
    }
};

struct LocatorState {
    PixelPoint LastPointer;
    int MouseButtons = 0;
    // The next report sent in locator mode, whatever its cause, ends the mode.
    bool OneShot = false;
    bool InPixels = false;
    bool ReportDown = false;
    bool ReportUp = false;
    // Good for one report: it is dropped once the pointer is found outside it.
    std::optional<FilterRectangle> Filter;
};

LocatorState Locator;

bool LocatorEnabled() {
    return Parser.MouseTrackingMode == MouseTrackingMode::Locator;
}

LocatorPosition CurrentPosition() {
    const auto [x, y] = Locator.LastPointer;
    if (Locator.InPixels) return {y + 1, x + 1};
    const CellHit cell = PixelToCell(x, y);
    return {cell.Line + 1, cell.Column + 1};
}

bool IsOnPage(LocatorPosition position) {
    // 64 bits wide, so that the pixel products below cannot overflow an int.
    std::int64_t rows = Display.ScreenRows;
    std::int64_t columns = Display.ScreenColumns;
    if (Locator.InPixels) {
        rows = (rows + 1 - Display.WindowOriginY) * Display.CellHeight;
        columns = (columns + 1 - Display.WindowOriginX) * Display.CellWidth;
    }
    return position.Row >= 1 && position.Row <= rows && position.Column >= 1 &&
           position.Column <= columns;
}

std::string FormatLocatorReport(int event) {
    constexpr int kPage = 0;
    const LocatorPosition position = CurrentPosition();
    // Off the page, the report ends after the buttons and carries no position or page.
    if (!IsOnPage(position)) return JoinParameters({event, Locator.MouseButtons});
    return JoinParameters({event, Locator.MouseButtons, position.Row, position.Column, kPage});
}

void LeaveLocatorMode() {
    Parser.MouseTrackingMode = MouseTrackingMode::Off;
    Locator.OneShot = false;
}

// DECLRP. The answer to a request outside locator mode leaves the tracking mode as it is.
void SendReport(const std::string& parameters) {
    SendCsiReply(parameters + "&w");
    if (Locator.OneShot && LocatorEnabled()) LeaveLocatorMode();
}

bool ReportIfOutsideFilter() {
    if (!Locator.Filter) return false;
    const LocatorPosition position = CurrentPosition();
    if (IsOnPage(position) && Locator.Filter->Contains(position)) return false;
    // Dropped before the report goes out, so that further motion outside sends nothing until a new
    // rectangle is set.
    Locator.Filter.reset();
    SendReport(FormatLocatorReport(kLeftFilter));
    return true;
}

bool ReportButton(bool selected, LocatorEvent leftEvent, MouseButton button) {
    const int event = leftEvent + kEventsPerButton * static_cast<int>(button);
    if (selected) SendReport(FormatLocatorReport(event));
    return selected;
}

void EnableReporting() {
    const int reporting = Param(1);
    if (reporting == kReportingOff) {
        // Checked first, so that switching the locator off leaves any other tracking mode running.
        if (LocatorEnabled()) LeaveLocatorMode();
    } else if (reporting <= kReportOnce && Settings.MouseReportingAllowed) {
        Parser.MouseTrackingMode = MouseTrackingMode::Locator;
        Locator.OneShot = reporting == kReportOnce;
    }
    // Taken even when the mode did not change; an omitted unit means cells.
    Locator.InPixels = Param(2) == kPixelUnits;
}

void SelectEvents() {
    // Applied from left to right, so 0;1 clears everything and then selects presses. With no
    // parameter given, the list still holds a single 0, which clears.
    for (const int selection : AllParams()) {
        switch (selection) {
            case kRequestsOnly:
                Locator.ReportDown = Locator.ReportUp = false;
                Locator.Filter.reset();
                break;
            case kDownOn: Locator.ReportDown = true; break;
            case kDownOff: Locator.ReportDown = false; break;
            case kUpOn: Locator.ReportUp = true; break;
            case kUpOff: Locator.ReportUp = false; break;
            default: break;
        }
    }
}

void SetFilterRectangle() {
    if (!LocatorEnabled()) return;
    const LocatorPosition here = CurrentPosition();
    // An omitted or zero edge takes the pointer's own coordinate, and the edges may come in either
    // order: with the pointer on row 5, a top of 9 and no bottom give rows 5 to 9. The braces
    // choose the minmax overload that returns values; the two-argument form would return
    // references to temporaries.
    const auto [top, bottom] = std::minmax({ParamOr(1, here.Row), ParamOr(3, here.Row)});
    const auto [left, right] = std::minmax({ParamOr(2, here.Column), ParamOr(4, here.Column)});
    Locator.Filter = FilterRectangle{top, left, bottom, right};
    // The pointer may already be outside, in which case the report is sent without waiting for
    // motion.
    ReportIfOutsideFilter();
}

void ReportPosition() {
    SendReport(LocatorEnabled() ? FormatLocatorReport(kRequested) : "0");
}

}  // namespace

void RunLocatorCommand(Byte final) {
    switch (final) {
        case 'w': return SetFilterRectangle();  // DECEFR
        case 'z': return EnableReporting();     // DECELR
        case '{': return SelectEvents();        // DECSLE
        case '|': return ReportPosition();      // DECRQLP
        default: return;
    }
}

void TrackPointer(MouseEvent event, MouseButton button, PixelPoint point) {
    // Left, middle and right give 4, 2 and 1.
    const int bit = kLeftButtonBit >> static_cast<int>(button);
    if (event == MouseEvent::Press) Locator.MouseButtons |= bit;
    if (event == MouseEvent::Release) Locator.MouseButtons &= ~bit;
    Locator.LastPointer = point;
}

bool SendLocatorReport(MouseEvent event, MouseButton button) {
    switch (event) {
        case MouseEvent::Press: return ReportButton(Locator.ReportDown, kLeftDown, button);
        case MouseEvent::Release: return ReportButton(Locator.ReportUp, kLeftUp, button);
        case MouseEvent::Motion: return ReportIfOutsideFilter();
        default: return false;
    }
}

void ResetLocator() {
    // The tracking mode belongs to Parser and stays as it is.
    Locator = {};
}

}  // namespace velm
