/*
 * Walks a column along one line by whole characters, landing on first cells even if it starts on a
 * second half.
 */
#include "core/engine/buffer/character_steps.h"

#include "core/engine/display_state.h"

namespace velm {

int StepCharacters(const CellPlanes& line, int& column, int count) {
    column = AlignToCharStart(line, column);
    int steps = 0;
    for (; steps < count && column < LastColumn(); ++steps) {
        const int next = column + (line.IsWideFirstHalf(column) ? 2 : 1);
        // A wide character in the last two columns ends the walk, as stepping over it would leave
        // the line.
        if (next > LastColumn()) break;
        column = next;
    }
    for (; steps > count && column > 0; --steps) column = AlignToCharStart(line, column - 1);
    return steps;
}

}  // namespace velm
