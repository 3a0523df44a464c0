#include "core/display/background/image_plugins.h"

#include <windows.h>

#include <array>
#include <string_view>

#include "core/display/background/bitmap_file.h"

namespace velm {
namespace {

using GetPluginInfoFn = int(WINAPI*)(int item, char* buffer, int size);
using IsSupportedFn = int(WINAPI*)(const char* fileName, void* data);
using GetPictureFn = int(WINAPI*)(void* data, LONG_PTR size, unsigned flags, HLOCAL* info,
                                  HLOCAL* bits, void* progress, LONG_PTR progressData);

constexpr int kKindItem = 0;
constexpr int kKindLength = 8;
constexpr std::size_t kRoleOffset = 2;
constexpr std::string_view kImportRole = "IN";
constexpr unsigned kDataInMemory = 1;
constexpr int kConverted = 0;

// Any file may lie in the plug-in folder, and the system would show a box for each it cannot load.
UniqueLibrary LoadLibraryQuietly(const std::string& path) {
    constexpr UINT kQuiet = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
    const UINT previous = SetErrorMode(kQuiet);
    SetErrorMode(previous | kQuiet);
    UniqueLibrary library(LoadLibraryA(path.c_str()));
    SetErrorMode(previous);
    return library;
}

bool IsImportFilter(GetPluginInfoFn getPluginInfo) {
    std::array<char, kKindLength> kind{};
    getPluginInfo(kKindItem, kind.data(), kKindLength);
    return std::string_view(&kind[kRoleOffset], kImportRole.size()) == kImportRole;
}

// Keeps a block of local memory locked. A missing block has no bytes.
class LockedBlock {
public:
    explicit LockedBlock(HLOCAL block) : block_(block) {
        if (const void* data = LocalLock(block)) {
            bytes_ = {static_cast<const Byte*>(data), LocalSize(block)};
        }
    }
    ~LockedBlock() { LocalUnlock(block_); }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;

    std::span<const Byte> Bytes() const { return bytes_; }

private:
    HLOCAL block_;
    std::span<const Byte> bytes_;
};

}  // namespace

bool ConvertedPicture::SaveAs(const std::string& path) const {
    return WriteBmpFile(path, LockedBlock(Bits.get()).Bytes(), LockedBlock(Info.get()).Bytes());
}

std::optional<ConvertedPicture> TryImagePlugin(const std::string& libraryPath,
                                               const std::string& fileName, std::span<Byte> data) {
    const UniqueLibrary library = LoadLibraryQuietly(libraryPath);
    if (!library) return std::nullopt;
    const auto getPluginInfo = FindExport<GetPluginInfoFn>(library.get(), "GetPluginInfo");
    const auto isSupported = FindExport<IsSupportedFn>(library.get(), "IsSupported");
    const auto getPicture = FindExport<GetPictureFn>(library.get(), "GetPicture");
    if (!getPluginInfo || !isSupported || !getPicture) return std::nullopt;
    if (!IsImportFilter(getPluginInfo) || !isSupported(fileName.c_str(), data.data())) {
        return std::nullopt;
    }

    HLOCAL info = nullptr;
    HLOCAL bits = nullptr;
    const int result =
        getPicture(data.data(), std::ssize(data), kDataInMemory, &info, &bits, nullptr, 0);
    if (result != kConverted) return std::nullopt;
    return ConvertedPicture{UniqueLocal(info), UniqueLocal(bits)};
}

}  // namespace velm
