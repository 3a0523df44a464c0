/*
 * Turns rows of letters into bitmap bytes and device contexts back into rows, and sets up the
 * folder, setup file and desktop registry that a test needs. A Sample is serialised by AsBmp or
 * ForPlugin and saved with WriteTestFile; what was drawn comes back through ReadRows in the same
 * letters. ScratchFolder and DesktopSettings change state of the whole process (current directory,
 * TMP, HKEY_CURRENT_USER) and put it back in their destructors, so they must outlive the code that
 * relies on them.
 */
#include "tests/core/display/background/pictures.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/display/background/bitmaps.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

namespace fs = std::filesystem;

// Matches kColors index for index, so a new colour needs an entry at the same place in both.
constexpr std::string_view kLetters = "RGBYWK";
constexpr std::array kColors = {kPureRed, kPureGreen, kPureBlue, Rgb(255, 255, 0), kWhite, kBlack};
constexpr const char* kStandInKey = "Software\\Velm_Terminal tests";

template <typename Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

char LetterOf(Color color) {
    for (std::size_t index = 0; index < kColors.size(); ++index) {
        if (kColors[index] == color) return kLetters[index];
    }
    return '?';
}

}  // namespace

Rows ReadRows(HDC dc, const RECT& area) {
    Rows rows(HeightOf(area));
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            rows[y - area.top] += LetterOf(GetPixel(dc, x, y));
        }
    }
    return rows;
}

Rows ReadRows(HDC bitmapDC) {
    return ReadRows(bitmapDC, RectAt({}, SizeOf(BitmapIn(bitmapDC))));
}

// Rows are stored from the last to the first, as a positive biHeight demands, and each is padded
// to a multiple of four bytes: seven pixels take 21 bytes and three of padding. At least one row
// is needed, and all should be as long as the first.
Sample::Sample(const Rows& rows) {
    for (const std::string& row : Rows(rows.rbegin(), rows.rend())) {
        for (const char letter : row) {
            // An unknown letter gives npos, which makes at() throw.
            const Color color = kColors.at(kLetters.find(letter));
            Bits += BytesOf(RGBTRIPLE{BlueOf(color), GreenOf(color), RedOf(color)});
        }
        while (Bits.size() % sizeof(DWORD) != 0) Bits += '\0';
    }
    Header.biSize = sizeof Header;
    Header.biWidth = std::ssize(rows.front());
    Header.biHeight = std::ssize(rows);
    Header.biPlanes = 1;
    Header.biBitCount = 24;
    Header.biSizeImage = Bits.size();
}

// With an empty Table a 1 by 1 picture has its pixels at 14 + 40 = 54 and is 58 bytes long.
std::string Sample::AsBmp() const {
    const DWORD dataStart = sizeof(BITMAPFILEHEADER) + sizeof Header + Table.size();
    const DWORD size = dataStart + Bits.size();
    return BytesOf(BITMAPFILEHEADER{0x4D42, size, 0, 0, dataStart}) + BytesOf(Header) + Table +
           Bits;
}

std::string Sample::ForPlugin() const {
    const DWORD infoLength = sizeof Header + Table.size();
    return "PLUG" + BytesOf(infoLength) + BytesOf(Header) + Table + Bits;
}

ScratchFolder::ScratchFolder()
    : previous_(fs::current_path()), path_(fs::temp_directory_path() / "velm_background") {
    fs::remove_all(path_);
    fs::create_directories(path_ / "temp");
    fs::current_path(path_);
    SetEnvironmentVariableW(L"TMP", (path_ / "temp").c_str());
}

ScratchFolder::~ScratchFolder() {
    // The next ScratchFolder asks for the temporary folder again, and must not get the one deleted
    // here.
    SetEnvironmentVariableW(L"TMP", path_.parent_path().c_str());
    std::error_code ignored;
    // Windows does not remove a folder that is the current directory, so leave it first.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

int ScratchFolder::CountTemporaryFiles() {
    return static_cast<int>(std::distance(fs::directory_iterator("temp"), {}));
}

void WriteTestFile(const fs::path& path, const std::string& content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadTestFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

fs::path ProgramFolder() {
    std::array<wchar_t, MAX_PATH> program{};
    GetModuleFileNameW(nullptr, program.data(), program.size());
    return fs::path(program.data()).parent_path();
}

std::string PluginLibrary() {
    return ReadTestFile(ProgramFolder() / "../test_plugin/image_plugin.dll");
}

void UseBackgroundKeys(const std::string& keys) {
    // A new name each time, since the system remembers an INI file by its name and time.
    static int count = 0;
    // An INI file named without a path would be sought in the Windows folder.
    const fs::path file = fs::absolute("setup" + std::to_string(++count) + ".ini");
    WriteTestFile(file, "[BG]\n" + keys + "\nBGEnable=On\n");
    Settings.SetupFileName = file.string();
}

DesktopSettings::DesktopSettings(const std::string& wallpaper, const std::string& style,
                                 const std::string& tile) {
    HKEY key = nullptr;
    RegCreateKeyA(HKEY_CURRENT_USER, kStandInKey, &key);
    user_.reset(key);
    for (const auto& [name, value] :
         {std::pair{"Wallpaper", wallpaper}, {"WallpaperStyle", style}, {"TileWallpaper", tile}}) {
        RegSetKeyValueA(key, "Control Panel\\Desktop", name, REG_SZ, value.c_str(),
                        value.size() + 1);
    }
    RegOverridePredefKey(HKEY_CURRENT_USER, key);
}

DesktopSettings::~DesktopSettings() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, kStandInKey);
}

}  // namespace velm
