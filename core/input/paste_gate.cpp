/*
 * Decides whether a paste may start and tests its text for line breaks and listed words. The
 * clipboard is opened only for the check and closed before the answer is returned, so that the
 * paste can open it again.
 */
#include "core/input/paste_gate.h"

#include <array>
#include <cstdio>

#include "core/engine/seam/input.h"
#include "core/engine/terminal_settings.h"
#include "core/input/clipboard.h"
#include "win32/owners.h"

namespace velm {

bool PasteNeedsConfirm(HWND window, bool singleLine) {
    if (!Settings.PasteConfirm) return true;
    // A paste that came from the clipboard holds it open until it ends.
    if (PasteInProgress()) return false;
    const std::optional<std::string> text = Clipboard(window).Text();
    // There is nothing to paste.
    if (!text) return false;
    [[maybe_unused]] const bool worthAsking = IsRiskyPaste(*text, singleLine);
    return true;
}

bool IsRiskyPaste(std::string_view text, bool singleLine) {
    // For several lines the sign is a CR or LF; for a single line the setting alone decides.
    const bool risky = singleLine ? Settings.ConfirmSingleLinePaste
                                  : text.find_first_of("\r\n") != std::string_view::npos;
    return risky || MatchPasteWordList(Settings.PasteWordListFile, text);
}

bool MatchPasteWordList(const std::string& fileName, std::string_view text) {
    if (fileName.empty()) return false;
    const Owner<std::FILE*, std::fclose> file(std::fopen(fileName.c_str(), "r"));
    if (!file) return false;

    constexpr int kPieceSize = 256;  // A longer line counts as several.
    std::array<char, kPieceSize> piece{};
    while (std::fgets(piece.data(), kPieceSize, file.get()) != nullptr) {
        std::string_view word = piece.data();
        if (word.ends_with('\n')) word.remove_suffix(1);
        // An empty word occurs in every text, so blank lines must be skipped. The match is
        // case-sensitive and also finds parts of words.
        if (!word.empty() && text.find(word) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace velm
