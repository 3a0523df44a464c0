/*
 * Builds a long stream of terminal output by stringing together random pieces: text, control
 * characters, escape sequences and control strings. Each piece is drawn from the tables below,
 * where an entry that occurs more often is chosen more often. The generator starts from its
 * default seed, so a failure can be repeated.
 */
#include "tests/system/sequence_noise.h"

#include <array>
#include <iterator>
#include <random>
#include <string_view>

namespace velm {
namespace {

using namespace std::string_view_literals;

// An empty entry leaves the parameter out. The last two do not fit into 16 and 32 bits.
constexpr std::array kNumbers = {"",  "0",  "1",  "1",  "2",  "2",   "3",   "4",     "5",
                                 "7", "12", "24", "38", "80", "255", "500", "65536", "99999999999"};
constexpr std::array kModes = {"1",  "3",  "5",    "6",    "7",    "9",    "25",   "47",   "66",
                               "67", "59", "1000", "1003", "1004", "1047", "1048", "1049", "2004"};
// Six of the eight are empty, so three sequences in four have no prefix.
constexpr std::array kPrefixes = {"", "", "", "", "", "", "?", ">"};
constexpr std::array kIntermediates = {"", "", "", "", "", "", "$", " ", "!", "\"", "'"};
constexpr auto kCsiFinals = "@ABCDEFGHHHIJKLMPSTXZ`acdefghlmmmnpqrrstuwxz{|}~"sv;
// A string_view has no closing zero to draw, as a plain array would.
constexpr auto kControls = "\a\b\t\n\n\n\v\f\r\r\x0E\x0F\x18"sv;
constexpr std::array kEscapes = {"6",  "7",  "8",    "9",    "=",    ">",   "D",  "E",
                                 "H",  "M",  "M",    "N",    "Z",    "c",   "#8", "(0",
                                 "(B", ")0", "[2$~", "[0$~", "[1$}", "[0$}"};
constexpr std::array kStrings = {"]2;title\a", "]4;1;rgb:12/34/56\a", "]4;7;?\a",
                                 "P$qm\e\\",   "P0;1|17/6c73\e\\",    "_ignored\e\\"};
// The entry before the last is a three-byte character without its last byte, so the next piece
// interrupts it.
constexpr std::array kTexts = {"word ",
                               "lqqk",
                               "a rather longer stretch of plain text ",
                               "\xE4\xB8\xAD",
                               "\xC3\xA9",
                               "\xE4\xB8\xAD\xE6\x96\x87\xE2\x94\x80",
                               "\xE4\xB8",
                               "\xF0\x9F\x98\x80"};
constexpr unsigned kMostParameters = 4;

class Noise {
public:
    std::string Piece() {
        // One entry in eleven each for modes, escapes and strings, against three for text, two for
        // controls and three for CSI sequences.
        constexpr std::array kKinds = {
            &Noise::Text, &Noise::Text, &Noise::Text, &Noise::Control, &Noise::Control, &Noise::Csi,
            &Noise::Csi,  &Noise::Csi,  &Noise::Mode, &Noise::Escape,  &Noise::String};
        return (this->*OneOf(kKinds))();
    }

private:
    template <typename Choices>
    typename Choices::value_type OneOf(const Choices& choices) {
        return choices[random_() % std::size(choices)];
    }

    std::string Text() { return OneOf(kTexts); }
    // The braces make a string of that one character.
    std::string Control() { return {OneOf(kControls)}; }
    std::string Escape() { return std::string("\e") + OneOf(kEscapes); }
    std::string String() { return std::string("\e") + OneOf(kStrings); }

    std::string Mode() {
        const std::string start = std::string("\e[?") + OneOf(kModes);
        return start + OneOf("hl"sv);
    }

    // The first number is always drawn and up to three more follow. With "5", "" and "24" and the
    // final "H" the result is "\e[5;;24H".
    std::string Csi() {
        std::string sequence = std::string("\e[") + OneOf(kPrefixes);
        sequence += OneOf(kNumbers);
        for (unsigned more = random_() % kMostParameters; more > 0; --more) {
            sequence.append(";").append(OneOf(kNumbers));
        }
        sequence += OneOf(kIntermediates);
        return sequence + OneOf(kCsiFinals);
    }

    std::minstd_rand random_;
};

}  // namespace

std::string RandomSequences(std::size_t size) {
    std::string bytes;
    // Pieces are never cut, so the result may run past `size` by part of the last one. A size of 0
    // gives an empty string.
    for (Noise noise; bytes.size() < size;) bytes += noise.Piece();
    return bytes;
}

}  // namespace velm
