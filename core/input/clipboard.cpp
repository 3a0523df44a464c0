#include "core/input/clipboard.h"

#include <algorithm>
#include <span>

#include "core/engine/display_state.h"
#include "core/engine/seam/input.h"
#include "core/engine/seam/system.h"
#include "win32/owners.h"

namespace velm {
namespace {

using GlobalUnlocker = Owner<HGLOBAL, GlobalUnlock>;

// Between BeginCopy and FinishCopy. The block is locked.
UniqueGlobal CopyBlock;
const char* CopyText = nullptr;

// Up to the first NUL. Whoever filled the block may have left that out.
template <typename Character>
std::optional<std::basic_string<Character>> ReadText(UINT format) {
    const HGLOBAL block = GetClipboardData(format);
    const auto* characters = static_cast<const Character*>(block ? GlobalLock(block) : nullptr);
    if (characters == nullptr) return std::nullopt;
    const GlobalUnlocker unlocker(block);
    const std::span all(characters, GlobalSize(block) / sizeof(Character));
    return std::basic_string<Character>(all.begin(), std::ranges::find(all, Character{}));
}

std::string ToAnsi(const std::wstring& text) {
    const auto convert = [&text](char* to, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), to, size,
                                   nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}

// The formats that the system makes from the owner's are listed last.
bool OwnerGaveUnicode() {
    UINT format = EnumClipboardFormats(0);
    while (format != 0 && format != CF_TEXT && format != CF_OEMTEXT && format != CF_UNICODETEXT) {
        format = EnumClipboardFormats(format);
    }
    return format == CF_UNICODETEXT;
}

void GiveToClipboard(UINT format, UniqueGlobal block) {
    HGLOBAL handle = block.release();
    if (SetClipboardData(format, handle) == nullptr) GlobalFree(handle);
}

// Without this, the system takes the text to be in the code page of the keyboard's language.
void DeclareAnsiCodePage() {
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, sizeof(LCID)));
    auto* locale = static_cast<LCID*>(block ? GlobalLock(block.get()) : nullptr);
    if (locale == nullptr) return;
    *locale = GetSystemDefaultLCID();
    GlobalUnlock(block.get());
    GiveToClipboard(CF_LOCALE, std::move(block));
}

}  // namespace

std::optional<std::string> Clipboard::Text() const {
    if (!open_) return std::nullopt;
    // The system would convert it for the keyboard's language, and lose Chinese under English.
    if (OwnerGaveUnicode()) {
        if (const auto text = ReadText<wchar_t>(CF_UNICODETEXT)) return ToAnsi(*text);
    }
    return ReadText<char>(IsClipboardFormatAvailable(CF_TEXT) ? CF_TEXT : CF_OEMTEXT);
}

char* BeginCopy(std::size_t size) {
    if (size == 0 || CopyBlock) return nullptr;
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, size));
    auto* text = static_cast<char*>(block ? GlobalLock(block.get()) : nullptr);
    if (text == nullptr) {
        SoundBeep();
        return nullptr;
    }
    CopyBlock = std::move(block);
    CopyText = text;
    return text;
}

void FinishCopy() {
    UniqueGlobal block = std::move(CopyBlock);
    if (!block) return;
    const bool empty = *CopyText == '\0';
    GlobalUnlock(block.get());

    const Clipboard clipboard(Display.TerminalHwnd);
    if (!clipboard.IsOpen()) return;
    EmptyClipboard();
    if (empty) return;
    GiveToClipboard(CF_TEXT, std::move(block));
    DeclareAnsiCodePage();
}

}  // namespace velm
