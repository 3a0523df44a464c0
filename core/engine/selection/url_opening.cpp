#include "core/engine/selection/url_opening.h"

#include <algorithm>
#include <string>

#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/seam/system.h"
#include "core/engine/selection/selection.h"
#include "core/engine/selection/url_marking.h"
#include "core/engine/selection/url_syntax.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

constexpr int kMaxUrlLength = 1023;

bool IsUrlCell(int cell) {
    return cell >= 0 && cell < Buffer.RingBytes && Buffer.Cells.Has(cell, CellFlag::Url);
}

// Whether the URL of the cell before this one goes on here.
bool ContinuesUrl(int cell) {
    return IsUrlCell(cell) && IsUrlCell(cell - 1) && FollowsCellBefore(cell);
}

// The marked cells around this one. In the storage a wrapped URL is one stretch.
std::string MarkedTextAround(int cell) {
    const ScreenBufferLock lock;
    if (!IsUrlCell(cell)) return {};
    int first = cell;
    while (ContinuesUrl(first)) --first;

    std::string text;
    for (int at = first; at < first + kMaxUrlLength && (at == first || ContinuesUrl(at)); ++at) {
        const char character = static_cast<char>(Buffer.Cells.CharacterAt(at));
        // Editors show that a line is wrapped by a backslash in the last column.
        const bool wrapSign = character == '\\' && at % Display.ScreenColumns == LastColumn();
        if (!wrapSign) text += character;
    }
    return text;
}

bool BeginsWithScheme(std::string_view text) {
    return std::ranges::any_of(
        kUrlSchemes, [text](std::string_view scheme) { return text.starts_with(scheme); });
}

bool OpenUrlAtCell(int cell) {
    const std::string url = MarkedTextAround(cell);
    // The device may have overwritten the scheme, and the desktop would run what is left.
    if (!BeginsWithScheme(url)) return false;
    ClearSelection();
    OpenWithShell(url);
    return true;
}

}  // namespace

bool OpenUrlAtPoint(int x, int y) {
    if (!Settings.UrlDetection) return false;
    const std::optional<CellPosition> cell = CellAtPoint(x, y);
    return cell && OpenUrlAtCell(LineOffset(cell->Line) + cell->Column);
}

}  // namespace velm
