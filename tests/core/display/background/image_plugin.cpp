// An image plug-in for the tests. Its format is "PLUG", the length of an info block in four bytes,
// that block and the pixel rows; it hands both over unchecked. A file that begins "PLUG" and is
// too short for that fails to convert.
//
// Copies of the library differ by their file names: one with "archive" in its name calls itself
// another kind of plug-in, and one with "invert" in its name inverts the pixels.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kSignature = "PLUG";
constexpr int kFailed = 1;
constexpr unsigned kDataInMemory = 1;

HINSTANCE Instance = nullptr;

bool NameContains(const char* word) {
    std::array<char, MAX_PATH> path{};
    GetModuleFileNameA(Instance, path.data(), path.size());
    return std::strstr(std::strrchr(path.data(), '\\'), word) != nullptr;
}

HLOCAL BlockOf(std::span<const char> bytes, bool invert) {
    if (bytes.empty()) return nullptr;
    const HLOCAL block = LocalAlloc(LMEM_MOVEABLE, bytes.size());
    std::ranges::transform(bytes, static_cast<char*>(LocalLock(block)),
                           [=](char byte) { return static_cast<char>(invert ? ~byte : byte); });
    LocalUnlock(block);
    return block;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD /*reason*/, void* /*reserved*/) {
    Instance = instance;
    return TRUE;
}

__declspec(dllexport) int WINAPI GetPluginInfo(int /*item*/, char* buffer, int size) {
    lstrcpynA(buffer, NameContains("archive") ? "--AR" : "--IN", size);
    return lstrlenA(buffer);
}

__declspec(dllexport) int WINAPI IsSupported(const char* /*fileName*/, const char* data) {
    return std::string_view(data, kSignature.size()) == kSignature;
}

__declspec(dllexport) int WINAPI
    GetPicture(const char* data, LONG_PTR size, unsigned flags, HLOCAL* info, HLOCAL* bits,
               void* /*progress*/, LONG_PTR /*progressData*/) {
    DWORD infoLength = 0;
    std::memcpy(&infoLength, data + kSignature.size(), sizeof infoLength);
    const std::size_t infoStart = kSignature.size() + sizeof infoLength;
    const std::span file(data, size);
    if (flags != kDataInMemory || file.size() < infoStart + infoLength) return kFailed;
    *info = BlockOf(file.subspan(infoStart, infoLength), false);
    *bits = BlockOf(file.subspan(infoStart + infoLength), NameContains("invert"));
    return 0;
}

}  // extern "C"
