// Moving whole lines. Lines reach the scroll-back only from a region that starts at the top row.
#pragma once

namespace velm {

// For a line feed at the region's bottom.
void LineFeedScroll(int count);
void ScrollRegionUp(int count);
void ScrollRegionDown(int count);
void ReverseIndex();

// Leaves a blank page, or a blank status line when the cursor is there. The cursor stays.
void ScrollPageIntoScrollback();

// These move the lines from the cursor's row to `bottom`.
void InsertLines(int count, int bottom);
void DeleteLines(int count, int bottom);

}  // namespace velm
