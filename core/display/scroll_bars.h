// The window's two scroll bars. Redrawing one is slow, so what they are to show is noted first
// and shown later.
#pragma once

namespace velm {

// Notes the window's origin and the number of lines in use.
void NoteScrollPosition();

// Redraws the bars that have changed. During a batch of output this waits for the batch's end.
void ShowScrollBars();

// For a new window size: sets both ranges at once, and takes the origin from the positions.
void UpdateScrollBars();

// For a new window, whose bars are in no known state.
void ForgetScrollBars();

}  // namespace velm
