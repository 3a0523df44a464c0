/*
 * Checks the helpers that split and complete Windows paths and those that decode escapes in text.
 * The path cases centre on double-byte names, where a byte equal to a backslash may be half of a
 * character.
 */
#include <gtest/gtest.h>

#include "core/engine/text/paths.h"
#include "core/engine/text/text_escapes.h"

namespace velm {
namespace {

using namespace std::string_literals;
using TextPair = std::pair<std::string, std::string>;

// A GBK character whose second byte is that of a backslash.
const std::string kTrap = "\x95\x5C";

TEST(Paths, SplitIntoDirectoryAndName) {
    struct Case {
        std::string Path;
        std::optional<std::string> Directory;
        std::optional<std::string> Name;
    };
    // A missing value differs from an empty one: "file.txt" has an empty directory, while "ab:c"
    // is refused because a drive has one letter. The root keeps its backslash, as "C:" alone means
    // the drive's current directory. The last path ends in a lead byte without its trail.
    const Case cases[] = {
        {R"(C:\dir\file.txt)", R"(C:\dir)", "file.txt"},
        {R"(C:\file.txt)", R"(C:\)", "file.txt"},
        {R"(\\host\share\)", R"(\\host\share)", std::nullopt},
        {"file.txt", "", "file.txt"},
        {"a:b", "a:", "b"},
        {"ab:c", std::nullopt, std::nullopt},
        {"", "", std::nullopt},
        {"dir\\" + kTrap + "x", "dir", kTrap + "x"},
        {"dir\\\x95", "dir", "\x95"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(GetDirPart(test.Path), test.Directory) << test.Path;
        EXPECT_EQ(GetFilePart(test.Path), test.Name) << test.Path;
    }
}

TEST(Paths, BackslashIsAppendedWhereItLacks) {
    // The last name ends in the byte 0x5C, but as a trail byte, so a backslash is still added.
    const TextPair cases[] = {{"d", "d\\"}, {"d\\", "d\\"}, {"", "\\"}, {kTrap, kTrap + "\\"}};
    for (auto [path, expected] : cases) {
        AppendBackslash(path);
        EXPECT_EQ(path, expected);
    }
}

TEST(Paths, OnlyAPathWithoutDriveOrRootIsRelative) {
    for (const char* path : {"plugin", "..\\plugin", "", "a/b"}) {
        EXPECT_TRUE(IsRelativePath(path)) << path;
    }
    for (const char* path : {"C:\\plugin", "\\plugin", "\\\\host\\share", "C:plugin"}) {
        EXPECT_FALSE(IsRelativePath(path)) << path;
    }
}

TEST(Paths, DefaultExtensionIsAddedWhereItLacks) {
    // 257 characters leave room for just two of the extension, which makes 259, one less than
    // MAX_PATH for the terminator.
    const std::string longName(257, 'x');
    const TextPair cases[] = {
        {"keys", "keys.CNF"}, {"keys.x", "keys.x"}, {".cnf", "_.cnf"}, {longName, longName + ".C"}};
    for (auto [name, expected] : cases) {
        AddDefaultExtension(name, ".CNF");
        EXPECT_EQ(name, expected);
    }
}

TEST(TextEscapes, DollarAndTwoDigitsAreAByte) {
    // Two characters are consumed even when they are not digits, so $zz gives a zero byte. A
    // missing digit counts as 0, so $4 at the end is 0x40, the @.
    EXPECT_EQ(DecodeHexEscapes("$1b$5BA$fF$zz$4"), "\e[A\xFF\0@"s);
    EXPECT_EQ(DecodeHexEscapes("x$"), "x\0"s);
    EXPECT_EQ(DecodeHexEscapes("$41$42$43", 2), "AB");
}

TEST(TextEscapes, UnknownBackslashEscapesStay) {
    // A doubled backslash becomes one and the n after it stays a letter. A lone backslash at the
    // end is kept.
    EXPECT_EQ(DecodeBackslashEscapes(R"(a\nb\t\0\\n\x\)"), "a\nb\t\0\\n\\x\\"s);
}

}  // namespace
}  // namespace velm
