#include "core/display/background/keys.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <random>
#include <span>

#include "core/display/background/files.h"
#include "core/engine/seam/system.h"
#include "core/engine/text/paths.h"

namespace velm {
namespace {

constexpr const char* kSection = "BG";
constexpr std::size_t kMaxWordLength = 63;
constexpr std::size_t kMaxColorLength = 254;

// Each in the order of its values.
constexpr std::array kOnOffWords = {"Off", "On"};
constexpr std::array kTypeWords = {"color", "picture", "wallpaper"};
constexpr std::array kPatternWords = {"stretch",  "tile",      "center",
                                      "fitwidth", "fitheight", "autofit"};

// Not rand(), whose state the host may share.
std::minstd_rand MatchPicker;

template <typename Value>
Value ReadBgWord(const std::string& key, Value fallback, const std::string& file,
                 std::span<const char* const> words) {
    const char* fallbackWord = words[static_cast<std::size_t>(fallback) % words.size()];
    const std::string word = ReadProfileText(kSection, key, fallbackWord, file, kMaxWordLength);
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (_stricmp(word.c_str(), words[index]) == 0) return static_cast<Value>(index);
    }
    return Value{};
}

}  // namespace

bool ReadBgOnOff(const std::string& key, bool fallback, const std::string& file) {
    return ReadBgWord(key, fallback, file, kOnOffWords);
}

SourceType ReadBgType(const std::string& key, SourceType fallback, const std::string& file) {
    return ReadBgWord(key, fallback, file, kTypeWords);
}

Placement ReadBgPattern(const std::string& key, Placement fallback, const std::string& file) {
    return ReadBgWord(key, fallback, file, kPatternWords);
}

Color ReadBgColor(const std::string& key, Color fallback, const std::string& file) {
    const std::string fallbackText = std::to_string(RedOf(fallback)) + ',' +
                                     std::to_string(GreenOf(fallback)) + ',' +
                                     std::to_string(BlueOf(fallback));
    const std::string text = ReadProfileText(kSection, key, fallbackText, file, kMaxColorLength);
    int red = 0;
    int green = 0;
    int blue = 0;
    std::sscanf(text.c_str(), "%d , %d , %d", &red, &green, &blue);
    return Rgb(red, green, blue);
}

int ReadBgInteger(const std::string& key, int fallback, const std::string& file) {
    return static_cast<int>(GetPrivateProfileIntA(kSection, key.c_str(), fallback, file.c_str()));
}

std::string ReadBgText(const std::string& key, const std::string& fallback,
                       const std::string& file) {
    return ReadProfileText(kSection, key, fallback, file, kMaxPathLength);
}

void PickRandomMatch(const std::string& pattern, std::string& target) {
    const auto files = FindFiles(pattern);
    if (!files || files->empty()) return;
    target = (*files)[MatchPicker() % files->size()].substr(0, kMaxPathLength);
}

void SeedRandomMatches() {
    MatchPicker.seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

}  // namespace velm
