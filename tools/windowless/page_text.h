// The buffer as a person would read it: UTF-8, without trailing blanks, line glyphs as the
// characters that they show, and U+FFFD for a byte that is no character.
#pragma once

#include <string>
#include <vector>

namespace velm {

// A negative row is in the scroll-back.
std::string RowText(int row);

// Rows `first` to `last`.
std::vector<std::string> RowTexts(int first, int last);

}  // namespace velm
