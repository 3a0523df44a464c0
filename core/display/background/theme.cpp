#include "core/display/background/theme.h"

#include <windows.h>

#include <array>

#include "core/display/background/keys.h"
#include "core/engine/display_state.h"
#include "core/engine/text/paths.h"

namespace velm {
namespace {

// In the order of the palette.
constexpr std::array<const char*, kAnsiColorCount> kColorNames = {
    "Back", "Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "Fore"};

// The current directory is the host's. It is kept in UTF-16, as the code page may not spell it.
class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::string& folder)
        : previous_(GetCurrentDirectoryW(0, nullptr), L'\0') {
        GetCurrentDirectoryW(previous_.size(), previous_.data());
        SetCurrentDirectoryA(folder.c_str());
    }
    ~ScopedCurrentDirectory() { SetCurrentDirectoryW(previous_.c_str()); }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    std::wstring previous_;
};

// Turns an opacity into a tone, and back. Unsigned, since a key may hold any number.
int Complement(int value) {
    return static_cast<int>(kOpaque - static_cast<unsigned>(value));
}

void UpdateAlphaFromTone(const std::string& key, int& alpha, const std::string& file) {
    alpha = Complement(ReadBgInteger(key, Complement(alpha), file));
}

void UpdateColor(const std::string& key, Color& color, const std::string& file) {
    color = ReadBgColor(key, color, file);
}

// The short way to say: a picture, under the wallpaper, under a colour that fades both.
void ReadSimpleKeys(const std::string& file, BackgroundLayers& layers) {
    auto& [picture, wallpaper, fade, reverseTextAlpha] = layers;
    picture.Mode = ReadBgPattern("BGPicturePattern", picture.Mode, file);
    UpdateColor("BGPictureBaseColor", picture.Color, file);
    PickRandomMatch(ReadBgText("BGPictureFile", picture.File, file), picture.File);
    // A tone is for a picture: without one the wallpaper covers it, whatever the tone. A file
    // without the key leaves the opacity that an earlier file gave.
    if (!ReadBgText("BGPictureTone", "", file).empty()) {
        UpdateAlphaFromTone("BGPictureTone", wallpaper.Alpha, file);
        if (picture.File.empty()) wallpaper.Alpha = kOpaque;
    }
    UpdateAlphaFromTone("BGFadeTone", fade.Alpha, file);
    UpdateColor("BGFadeColor", fade.Color, file);
    reverseTextAlpha = ReadBgInteger("BGReverseTextTone", reverseTextAlpha, file);
}

void ReadLayerKeys(const std::string& prefix, BackgroundSource& layer, const std::string& file) {
    layer.Type = ReadBgType(prefix + "Type", layer.Type, file);
    layer.Mode = ReadBgPattern(prefix + "Pattern", layer.Mode, file);
    layer.AntiAlias = ReadBgOnOff(prefix + "AntiAlias", layer.AntiAlias, file);
    UpdateColor(prefix + "Color", layer.Color, file);
    PickRandomMatch(ReadBgText(prefix + "File", layer.File, file), layer.File);
}

void ReadOverlayKeys(const std::string& prefix, BackgroundSource& layer, const std::string& file) {
    ReadLayerKeys(prefix, layer, file);
    layer.Alpha = ReadBgInteger(prefix + "Alpha", layer.Alpha, file);
}

void ReadPairKeys(const std::string& prefix, ColorPair& pair, const std::string& file) {
    UpdateColor(prefix + "Fore", pair.Fore, file);
    UpdateColor(prefix + "Back", pair.Back, file);
}

void ReadThemeColors(const std::string& file) {
    for (int entry = 0; entry < kAnsiColorCount; ++entry) {
        const std::string name = kColorNames[entry];
        UpdateColor(name, Display.ColorPalette[entry], file);
        UpdateColor("Dark" + name, Display.ColorPalette[kAnsiColorCount + entry], file);
    }
    ReadPairKeys("VT", Display.VtColors, file);
    ReadPairKeys("VTBlink", Display.BlinkColors, file);
    ReadPairKeys("VTBold", Display.BoldColors, file);
    ReadPairKeys("VTReverse", Display.ReverseColors, file);
    ReadPairKeys("URL", Display.UrlColors, file);
}

}  // namespace

void ReadBackgroundTheme(const std::string& file, BackgroundLayers& layers) {
    ReadSimpleKeys(file, layers);
    ReadOverlayKeys("BGSrc1", layers.BgSrc1, file);
    ReadOverlayKeys("BGSrc2", layers.BgSrc2, file);
    ReadLayerKeys("BGDest", layers.BgDest, file);
    layers.ReverseTextAlpha = ReadBgInteger("BGReverseTextAlpha", layers.ReverseTextAlpha, file);
    ReadThemeColors(file);
}

void ReadThemeFile(const std::string& pattern, BackgroundLayers& layers) {
    std::string path;
    PickRandomMatch(pattern, path);
    if (path.empty()) return;
    const ScopedCurrentDirectory themeFolder(GetDirPart(path).value_or(""));
    ReadBackgroundTheme(path, layers);
}

}  // namespace velm
