/*
 * Turns the configured key file name into a full path, then decides whose bindings count. A
 * private map means that this terminal has bindings of its own, and a null one sends later lookups
 * to the shared block, if there is one.
 */
#include "core/input/key_map.h"

#include <windows.h>

#include "core/engine/text/paths.h"

namespace velm {
namespace {

constexpr const char* kKeyFileExtension = ".CNF";
constexpr const char* kDefaultKeyFile = "KEYBOARD.CNF";

// Compares the spelling, ignoring case, and does not look at the disk.
bool SameFileName(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

}  // namespace

void SetKeyConfigFile() {
    if (Settings.KeyFileName.empty()) return;
    std::string name = GetFilePart(Settings.KeyFileName).value_or("");
    AddDefaultExtension(name, kKeyFileExtension);
    std::string directory = GetDirPart(Settings.KeyFileName).value_or("");
    // A bare file name is taken to lie in the home directory.
    if (directory.empty()) directory = Settings.HomeDir;
    Settings.KeyFileName = directory;
    AppendBackslash(Settings.KeyFileName);
    Settings.KeyFileName += name;

    if (!PrivateKeyMap) PrivateKeyMap = std::make_unique<KeyMap>();
    if (SameFileName(directory, Settings.HomeDir) && SameFileName(name, kDefaultKeyFile)) {
        // The copy must come before the reset, which destroys the map it reads from.
        CopyToSharedBlock(nullptr, PrivateKeyMap.get());
        PrivateKeyMap.reset();
    }
}

KeyCode FindKeyCode(std::uint16_t /*keyData*/) {
    return KeyCode::None;
}

void CopyToSharedBlock(const TerminalSettings* settings, const KeyMap* keys) {
    if (SharedBlock == nullptr) return;
    if (settings != nullptr &&
        SameFileName(settings->SetupFileName, SharedBlock->Settings.SetupFileName)) {
        SharedBlock->Settings = *settings;
    }
    if (keys != nullptr) SharedBlock->Keys = *keys;
}

}  // namespace velm
