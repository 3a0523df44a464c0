// Cells as text in the ANSI code page: lines lose their trailing spaces and are joined by CR LF.
#pragma once

#include <optional>
#include <string>

#include "core/engine/geometry.h"

namespace velm {

// In a table, each run of spaces and control characters becomes one TAB.
enum class CopyFormat { Plain, Table };

// Does nothing without a selection, or while a paste runs.
void CopySelectionToClipboard(CopyFormat format = CopyFormat::Plain);

// The text from `start` up to `end`, whose lines are absolute, as far as it lies in the buffer.
// Nothing when `end` lies before `start` or memory has run out.
std::optional<std::string> CopyRangeToString(CellPosition start, CellPosition end);

}  // namespace velm
