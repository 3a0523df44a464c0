// Image plug-ins: libraries that turn a picture of some other format into a bitmap.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "core/engine/ascii.h"
#include "win32/owners.h"

namespace velm {

// A plug-in may look this far into the data to recognise it, however short the file is.
inline constexpr std::size_t kPluginProbeLength = 2048;

struct ConvertedPicture {
    UniqueLocal Info;  // A BITMAPINFOHEADER with its colour table.
    UniqueLocal Bits;

    // False also when a block is missing, or smaller than the header claims.
    bool SaveAs(const std::string& path) const;
};

// Nothing when the file at `libraryPath` is no plug-in for reading pictures, or cannot read this
// one. `data` is the picture's file, and kPluginProbeLength more bytes must follow it.
std::optional<ConvertedPicture> TryImagePlugin(const std::string& libraryPath,
                                               const std::string& fileName, std::span<Byte> data);

}  // namespace velm
