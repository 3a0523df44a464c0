#include "core/display/background/bitmap_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/display/background/bitmaps.h"
#include "core/display/background/files.h"

namespace velm {
namespace {

constexpr WORD kBmpSignature = 'B' | 'M' << CHAR_BIT;
constexpr int kMaxIndexBits = 8;
constexpr int kColorMaskCount = 3;
constexpr std::int64_t kFileHeaderLength = sizeof(BITMAPFILEHEADER);

bool HasCoreHeader(const BITMAPINFOHEADER& header) {
    return header.biSize == sizeof(BITMAPCOREHEADER);
}

// The header, with the colour masks and the colour table that follow it.
std::int64_t InfoLength(const BITMAPINFOHEADER& header) {
    std::int64_t entries = header.biClrUsed;
    if (entries == 0 && header.biBitCount <= kMaxIndexBits) entries = 1 << header.biBitCount;
    if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) {
        entries += kColorMaskCount;
    }
    const std::int64_t entryLength = HasCoreHeader(header) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    return header.biSize + entries * entryLength;
}

template <typename Record>
bool ReadRecord(HANDLE file, Record& record) {
    DWORD count = 0;
    return ReadFile(file, &record, sizeof record, &count, nullptr) && count == sizeof record;
}

// The oldest kind of file has a shorter header with narrower fields.
BITMAPINFOHEADER Widened(const BITMAPINFOHEADER& stored) {
    if (!HasCoreHeader(stored)) return stored;
    BITMAPCOREHEADER core{};
    std::memcpy(&core, &stored, sizeof core);
    BITMAPINFOHEADER header{};
    header.biSize = core.bcSize;
    header.biWidth = core.bcWidth;
    header.biHeight = core.bcHeight;
    header.biBitCount = core.bcBitCount;
    return header;
}

// Nothing when the picture's size is of no use.
std::optional<std::int64_t> PixelDataLength(const BITMAPINFOHEADER& header) {
    const auto size = UsableSize(header.biWidth, std::abs(std::int64_t{header.biHeight}));
    if (!size) return std::nullopt;
    const bool plainRows = header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS;
    return plainRows ? RowLength(size->cx, header.biBitCount) * size->cy : header.biSizeImage;
}

void Write(HANDLE file, const void* data, DWORD length) {
    DWORD count = 0;
    WriteFile(file, data, length, &count, nullptr);
}

}  // namespace

bool WriteBmpFile(const std::string& path, std::span<const Byte> bits, std::span<const Byte> info) {
    BITMAPINFOHEADER header{};
    if (info.size() < sizeof header) return false;
    std::memcpy(&header, info.data(), sizeof header);
    const std::int64_t infoLength = InfoLength(header);
    if (infoLength > std::ssize(info) || header.biSizeImage > bits.size()) return false;

    const UniqueHandle file = OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kBmpSignature;
    fileHeader.bfOffBits = kFileHeaderLength + infoLength;
    fileHeader.bfSize = fileHeader.bfOffBits + header.biSizeImage;
    Write(file.get(), &fileHeader, sizeof fileHeader);
    Write(file.get(), info.data(), infoLength);
    Write(file.get(), bits.data(), header.biSizeImage);
    return true;
}

bool IsBrokenBmpFile(const std::string& path) {
    const UniqueHandle file = OpenForReading(path);
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER stored{};
    const bool hasHeaders =
        file && ReadRecord(file.get(), fileHeader) && ReadRecord(file.get(), stored);
    if (fileHeader.bfType != kBmpSignature) return false;
    if (!hasHeaders) return true;

    const BITMAPINFOHEADER header = Widened(stored);
    const std::int64_t infoEnd = kFileHeaderLength + InfoLength(header);
    const std::int64_t dataStart = fileHeader.bfOffBits != 0 ? fileHeader.bfOffBits : infoEnd;
    const auto dataLength = PixelDataLength(header);
    return !dataLength || dataStart < kFileHeaderLength + header.biSize ||
           std::max(infoEnd, dataStart + *dataLength) > SizeOfFile(file.get());
}

UniqueBitmap LoadBmpFile(const std::string& path, SIZE size, UINT flags) {
    if (IsBrokenBmpFile(path)) return nullptr;
    return UniqueBitmap(static_cast<HBITMAP>(LoadImageA(
        nullptr, path.c_str(), IMAGE_BITMAP, size.cx, size.cy, LR_LOADFROMFILE | flags)));
}

}  // namespace velm
