#include "core/display/background/background_setup.h"

#include <windows.h>

#include <array>
#include <string>

#include "core/display/background/background_state.h"
#include "core/display/background/files.h"
#include "core/display/background/keys.h"
#include "core/display/background/layers.h"
#include "core/display/background/theme.h"
#include "core/display/window_state.h"
#include "core/engine/replies/palette.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/paths.h"

namespace velm {
namespace {

void ReadSetupKeys(const std::string& file) {
    Settings.BgEnabled = ReadBgOnOff("BGEnable", false, file);
    Settings.BgUseAlphaBlend = ReadBgOnOff("BGUseAlphaBlendAPI", true, file);
    Settings.BgNoFrame = ReadBgOnOff("BGNoFrame", false, file);
    Settings.BgFastSizeMove = ReadBgOnOff("BGFastSizeMove", true, file);
    Settings.BgFlickerlessMove = ReadBgOnOff("BGFlickerlessMove", true, file);
    Settings.BgPluginPath = ReadBgText("BGSPIPath", "plugin", file);
    Settings.BgThemeFile = ReadBgText("BGThemeFile", "", file);
}

std::string PatternForAllIn(std::string folder) {
    AppendBackslash(folder);
    return (folder + '*').substr(0, kMaxPathLength);
}

// From the system folder. The library stays loaded.
template <typename FunctionPointer>
FunctionPointer LoadSystemProc(const std::string& library, const char* name) {
    std::array<char, MAX_PATH> folder{};
    GetSystemDirectoryA(folder.data(), folder.size());
    const HMODULE module = LoadLibraryA((folder.data() + ('\\' + library)).c_str());
    return module ? FindExport<FunctionPointer>(module, name) : nullptr;
}

BlendFunction ChooseBlendFunction() {
    const BlendFunction system = Settings.BgUseAlphaBlend
                                     ? LoadSystemProc<BlendFunction>("msimg32.dll", "AlphaBlend")
                                     : nullptr;
    return system ? system : BlendConstantAlpha;
}

std::unique_ptr<BackgroundLayers> LoadLayers() {
    auto layers = std::make_unique<BackgroundLayers>();
    SeedRandomMatches();
    ReadBackgroundTheme(Settings.SetupFileName, *layers);
    ReadThemeFile(Settings.BgThemeFile, *layers);
    for (BackgroundSource* layer : {&layers->BgDest, &layers->BgSrc1, &layers->BgSrc2}) {
        LoadBackgroundSource(*layer);
    }
    return layers;
}

}  // namespace

void SetUpBackground() {
    InitColorPairs();
    InitColorPalette256();
    FreeBackgroundResources();
    ReadSetupKeys(Settings.SetupFileName);
    if (!Settings.BgEnabled) return;

    // An empty name is no folder: the library's own holds libraries that are no plug-ins.
    if (!Settings.BgPluginPath.empty()) {
        Background.PluginFolderPattern = PatternForAllIn(BesideThisLibrary(Settings.BgPluginPath));
    }
    Background.Layers = LoadLayers();
    Background.AlphaBlendFn = ChooseBlendFunction();
    Background.EnumDisplayMonitorsFn =
        LoadSystemProc<EnumMonitorsFunction>("user32.dll", "EnumDisplayMonitors");
    TerminalWindow.PictureBackgroundOn = true;
}

void FreeBackgroundResources() {
    TerminalWindow.PictureBackgroundOn = false;
    Background = {};
}

}  // namespace velm
