// The control functions that erase, insert, delete and scroll. They read their parameters from the
// sequence at hand.
#pragma once

namespace velm {

void RunEraseInLine();
void RunEraseInDisplay();
void RunEraseCharacters();
void RunEraseRectangle();
void RunSelectiveEraseInLine();
void RunSelectiveEraseInDisplay();
void RunSelectiveEraseRectangle();

void RunInsertCharacters();
void RunDeleteCharacters();
void RunInsertLines();
void RunDeleteLines();
void RunScrollUp();
void RunScrollDown();

// CSI > 3 J erases a rectangle.
void RunPrivateAreaCommand();
// CSI > 3 K erases part of the line; CSI > 5 K draws a box line or sets the text colour.
void RunPrivateLineCommand();

void FillAlignmentPattern();

// Leaves a blank page, the old one staying readable in the scroll-back.
void ClearPage();

}  // namespace velm
