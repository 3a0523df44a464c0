// Small pictures and files for the tests of the picture background.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/engine/color.h"
#include "win32/owners.h"

namespace velm {

// A picture is written as rows of letters, from the top: R, G, B, Y(ellow), W(hite) and K (black).
using Rows = std::vector<std::string>;

inline constexpr Color kPureRed = Rgb(255, 0, 0);
inline constexpr Color kPureGreen = Rgb(0, 255, 0);
inline constexpr Color kPureBlue = Rgb(0, 0, 255);

// Every other colour reads as '?'.
Rows ReadRows(HDC dc, const RECT& area);
Rows ReadRows(HDC bitmapDC);

struct Sample {
    explicit Sample(const Rows& rows);
    Sample(int width, int height, char letter) : Sample(Rows(height, std::string(width, letter))) {}

    std::string AsBmp() const;
    // In the format that image_plugin.cpp reads.
    std::string ForPlugin() const;

    BITMAPINFOHEADER Header{};
    std::string Table;
    std::string Bits;
};

// An empty folder that is the current directory, and the temporary folder, while it lasts.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    static int CountTemporaryFiles();

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Makes the folders on the way.
void WriteTestFile(const std::filesystem::path& path, const std::string& content);
std::string ReadTestFile(const std::filesystem::path& path);
// The folder of this program, which holds the code under test.
std::filesystem::path ProgramFolder();
// The library that image_plugin.cpp is built into.
std::string PluginLibrary();

// Writes a setup file with the background on and these keys, and names it in the settings.
void UseBackgroundKeys(const std::string& keys);
// Keys that leave out the two upper layers.
inline const std::string kBottomLayerOnly = "BGSrc1Alpha=0\nBGSrc2Alpha=0\n";

// Stands in for the user's part of the registry while it lasts.
class DesktopSettings {
public:
    DesktopSettings(const std::string& wallpaper, const std::string& style,
                    const std::string& tile = "0");
    ~DesktopSettings();

private:
    UniqueKey user_;
};

}  // namespace velm
