#include "core/engine/replies/window_operations.h"

#include <cstdint>
#include <string>

#include "core/engine/buffer/status_line.h"
#include "core/engine/display_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/replies/replies.h"
#include "core/engine/replies/window_title.h"
#include "core/engine/seam/window.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

enum class Operation {
    Restore = 1,
    Minimize,
    Move,
    ResizePixels,
    Raise,
    Lower,
    Repaint,
    ResizeCells,
    Maximize,
    ReportState = 11,
    ReportPosition = 13,
    ReportPixels,
    ReportCells = 18,
    ReportScreenCells,
    ReportIconLabel,
    ReportTitle,
};

// A report of geometry has the form of the operation that would set it, whose number is this much
// lower.
constexpr int kReportDistance = 10;

void ResizeInCells() {
    const auto sizeOr = [](int size, int fallback) { return size > 1 ? size : fallback; };
    ResizeAndResetStatusSave(sizeOr(Param(3), kDefaultColumns), sizeOr(Param(2), kDefaultRows));
}

void MaximizeOrRestore() {
    if (Param(2) == 0) DoWindowShowOperation(ShowOperation::Restore);
    if (Param(2) == 1) DoWindowShowOperation(ShowOperation::Maximize);
}

void RunAction(Operation operation) {
    NoteSlowOperation();
    switch (operation) {
        case Operation::Restore: return DoWindowShowOperation(ShowOperation::Restore);
        case Operation::Minimize: return DoWindowShowOperation(ShowOperation::Minimize);
        case Operation::Move: return MoveTerminalWindow(Param(2), Param(3));
        case Operation::ResizePixels:
            return SetWindowSizePixels({.Width = Param(3), .Height = Param(2)});
        case Operation::Raise: return DoWindowShowOperation(ShowOperation::Raise);
        case Operation::Lower: return DoWindowShowOperation(ShowOperation::Lower);
        case Operation::Repaint: return DoWindowShowOperation(ShowOperation::Repaint);
        case Operation::ResizeCells: return ResizeInCells();
        case Operation::Maximize: return MaximizeOrRestore();
        default: return;
    }
}

void SendGeometry(std::int64_t first, std::int64_t second) {
    SendCsiReply(JoinParameters({Param(1) - kReportDistance, first, second}) + 't');
}

void SendExtent(Extent extent) {
    SendGeometry(extent.Height, extent.Width);
}

// A parameter cannot carry a sign.
void SendPosition(PixelPoint position) {
    SendGeometry(static_cast<std::uint32_t>(position.X), static_cast<std::uint32_t>(position.Y));
}

void SendWindowReport(Operation operation) {
    switch (operation) {
        case Operation::ReportState: return SendCsiReply(IsTerminalIconic() ? "2t" : "1t");
        case Operation::ReportPosition: return SendPosition(GetWindowPosition());
        case Operation::ReportPixels: return SendExtent(GetWindowSizePixels());
        case Operation::ReportCells: return SendExtent({Display.ScreenColumns, MainRows()});
        case Operation::ReportScreenCells: return SendExtent(GetWorkAreaCells());
        default: return;
    }
}

void SendTitleReport(const std::string& kind) {
    if (Settings.PermissionBits.Has(Permission::EmptyTitleReports)) {
        SendOscReply(kind);
    } else if (Settings.PermissionBits.Has(Permission::TitleReports)) {
        SendOscReply(kind + CombinedTitle());
    }
}

}  // namespace

void RunWindowOperation() {
    const Operation operation{Param(1)};
    if (operation == Operation::ReportIconLabel) return SendTitleReport("L");
    if (operation == Operation::ReportTitle) return SendTitleReport("l");
    if (operation <= Operation::Maximize) {
        if (Settings.PermissionBits.Has(Permission::WindowActions)) RunAction(operation);
    } else if (Settings.PermissionBits.Has(Permission::WindowReports)) {
        SendWindowReport(operation);
    }
}

}  // namespace velm
