// What a double click takes as one piece of text. The buffer must be locked.
#pragma once

#include <optional>

#include "core/engine/buffer/cell_planes.h"
#include "core/engine/geometry.h"

namespace velm {

bool IsWordDelimiter(const CellPlanes& line, int column);

enum class RunReach { OneLine, WrappedLines };

// Characters of one kind: word characters, double-width characters, or one delimiter repeated.
// Lines are absolute.
class CharacterRun {
public:
    // The kind is that of the character in the cell `sample`.
    CharacterRun(CellPosition sample, RunReach reach);

    // The boundary where the run stops, going left or right from this one.
    CellPosition StartFrom(CellPosition start) const;
    CellPosition EndFrom(CellPosition end) const;

private:
    bool Takes(CellPosition cell) const;
    bool ReachesInto(int line) const;
    std::optional<CellPosition> CharacterBefore(CellPosition boundary) const;

    CellPlanes sampleLine_;
    int sampleColumn_;
    RunReach reach_;
};

// Whether this absolute line exists and is the wrapped rest of the one above.
bool ContinuesLineAbove(int line);

}  // namespace velm
