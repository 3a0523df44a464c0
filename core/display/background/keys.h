// The kinds of value in section "BG" of an INI file.
#pragma once

#include <string>

#include "core/display/background/background_source.h"
#include "core/engine/color.h"

namespace velm {

// A missing key gives the default. A value that is none of a kind's words gives its first word.
bool ReadBgOnOff(const std::string& key, bool fallback, const std::string& file);
SourceType ReadBgType(const std::string& key, SourceType fallback, const std::string& file);
Placement ReadBgPattern(const std::string& key, Placement fallback, const std::string& file);

// "red, green, blue". A number that is left out is 0.
Color ReadBgColor(const std::string& key, Color fallback, const std::string& file);
int ReadBgInteger(const std::string& key, int fallback, const std::string& file);
std::string ReadBgText(const std::string& key, const std::string& fallback,
                       const std::string& file);

// Makes `target` the full path of one of the files that match, if there is any.
void PickRandomMatch(const std::string& pattern, std::string& target);
void SeedRandomMatches();

}  // namespace velm
