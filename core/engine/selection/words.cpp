#include "core/engine/selection/words.h"

#include <cstring>

#include "core/engine/buffer/character_steps.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/terminal_settings.h"

namespace velm {

bool IsWordDelimiter(const CellPlanes& line, int column) {
    if (line.IsLineGlyph(column)) return true;
    if (line.IsWideFirstHalf(column)) return Settings.DbcsIsDelimiter;
    // NUL is one too: it matches the terminator.
    return std::strchr(Settings.WordDelimiters.c_str(), line.CharacterAt(column)) != nullptr;
}

bool ContinuesLineAbove(int line) {
    return line > 0 && line < Display.LinesInUse && LineAt(line).Has(0, CellFlag::LineContinued);
}

CharacterRun::CharacterRun(CellPosition sample, RunReach reach)
    : sampleLine_(LineAt(sample.Line)), sampleColumn_(sample.Column), reach_(reach) {}

CellPosition CharacterRun::StartFrom(CellPosition start) const {
    for (auto before = CharacterBefore(start); before && Takes(*before);
         before = CharacterBefore(start)) {
        start = *before;
    }
    return start;
}

CellPosition CharacterRun::EndFrom(CellPosition end) const {
    while (end.Column < Display.ScreenColumns && Takes(end)) {
        if (StepCharacters(LineAt(end.Line), end.Column, 1) != 0) continue;
        const CellPosition nextLine{0, end.Line + 1};
        const bool goesOn = ReachesInto(nextLine.Line) && Takes(nextLine);
        end = goesOn ? nextLine : CellPosition{Display.ScreenColumns, end.Line};
    }
    return end;
}

bool CharacterRun::Takes(CellPosition cell) const {
    const CellPlanes line = LineAt(cell.Line);
    if (!IsWordDelimiter(sampleLine_, sampleColumn_)) return !IsWordDelimiter(line, cell.Column);
    if (sampleLine_.IsWideFirstHalf(sampleColumn_)) return line.IsWideFirstHalf(cell.Column);
    return line.CharacterAt(cell.Column) == sampleLine_.CharacterAt(sampleColumn_) &&
           line.IsLineGlyph(cell.Column) == sampleLine_.IsLineGlyph(sampleColumn_);
}

bool CharacterRun::ReachesInto(int line) const {
    return reach_ == RunReach::WrappedLines && ContinuesLineAbove(line);
}

std::optional<CellPosition> CharacterRun::CharacterBefore(CellPosition boundary) const {
    if (boundary.Column == 0) {
        if (!ReachesInto(boundary.Line)) return std::nullopt;
        boundary = {Display.ScreenColumns, boundary.Line - 1};
    }
    return CellPosition{AlignToCharStart(LineAt(boundary.Line), boundary.Column - 1),
                        boundary.Line};
}

}  // namespace velm
