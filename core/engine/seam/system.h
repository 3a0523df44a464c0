// What the engine needs of the operating system and its C run time. core/system.cpp defines these
// in the library, and tools/windowless where there is no Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/engine/ascii.h"

namespace velm {

// Null when memory has run out.
void* AllocateBlock(std::size_t size);
void FreeBlock(void* block);

// Milliseconds, coarse but cheap. Wraps around.
std::uint32_t TickCount();
void Pause(int milliseconds);
void SoundBeep();

// The run-time locale belongs to the whole process, and the host may change it: set it before
// using any of the three conversions.
void SetRuntimeLocale(const std::string& name);
bool IsLocaleLeadByte(Byte byte);
std::optional<CharCode> WideToMultibyte(char16_t character);
std::optional<char16_t> MultibyteToWide(CharCode code);

// In the ANSI code page, which paths are in.
bool IsAnsiLeadByte(Byte byte);

// One value of an INI file, cut to `maxLength` bytes.
std::string ReadProfileText(const std::string& section, const std::string& key,
                            const std::string& fallback, const std::string& file,
                            std::size_t maxLength);

// Has the desktop open the URL.
void OpenWithShell(const std::string& url);

}  // namespace velm
