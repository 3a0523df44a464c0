// Windows bitmap files: writing one, and having the system load one that is whole.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "core/engine/ascii.h"
#include "win32/gdi.h"

namespace velm {

// `info` is a BITMAPINFOHEADER with its colour table. False when the file cannot be created, or
// when the header claims more than the two blocks hold.
bool WriteBmpFile(const std::string& path, std::span<const Byte> bits, std::span<const Byte> info);

// A bitmap file whose headers promise more than it holds, or a picture of no usable size. Not every
// system's loaders check that before they read.
bool IsBrokenBmpFile(const std::string& path);

// Scaled to `size`, if one is given. Null when the file is missing, cut short or no bitmap.
UniqueBitmap LoadBmpFile(const std::string& path, SIZE size = {}, UINT flags = 0);

}  // namespace velm
