/*
 * Keeps the parser's record of which character set sits in G0 to G3 and which of these the two
 * halves of the code table use. A designation changes a slot and a shift points a half at a slot,
 * so a new designation takes effect at once in a half that already points there. A reset rebuilds
 * the record from the settings and copies the code settings to the connection.
 */
#include "core/engine/text/character_sets.h"

#include <string_view>

#include "core/engine/connection_state.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/dbcs_decoders.h"

namespace velm {
namespace {

bool IsJapanese() {
    return Settings.Language == Language::Japanese;
}
bool IsJis() {
    return Settings.KanjiCodeReceive == KanjiCode::Jis;
}

bool IsOneOf(Byte final, std::string_view finals) {
    return finals.find(static_cast<char>(final)) != std::string_view::npos;
}

// With the flag set, designating G0 also ends an earlier shift out, because the left half goes
// back to G0.
void NoteDesignation(GraphicSet target) {
    if (target == G0 && Settings.TerminalFlags.Has(TerminalFlag::DesignatingG0ResetsGl)) {
        InvokeLeft(G0);
    }
}

void CopyCodeSettings() {
    Connection.Language = Settings.Language;
    Connection.CrSendMode = Settings.CrSendMode;
    Connection.Echo.KanjiCode = Settings.KanjiCodeReceive;
    Connection.Echo.KatakanaByShift = Settings.JisKatakanaReceive;
    Connection.Send.KanjiCode = Settings.KanjiCodeSend;
    Connection.Send.KatakanaByShift = Settings.JisKatakanaSend;
    Connection.KanjiInKind = Settings.KanjiInKind;
    Connection.KanjiOutKind = Settings.KanjiOutKind;
    Connection.CodePageFrom = Settings.CodePageFrom;
    Connection.CodePageTo = Settings.CodePageTo;
}

}  // namespace

void DesignateCharset94(GraphicSet target, Byte final) {
    CharacterSet& set = Parser.Sets.Designated[target];
    if (final == '0') set = CharacterSet::SpecialGraphics;
    if (IsOneOf(final, "<>ABHJ")) set = CharacterSet::Ascii;
    // Outside Japanese mode 'I' leaves the slot as it was, like a final not named here, but the
    // rule for G0 still applies.
    if (final == 'I' && IsJapanese()) set = CharacterSet::Katakana;
    NoteDesignation(target);
}

void DesignateKanjiSet(GraphicSet target, Byte final) {
    if (!IsJapanese() || !IsOneOf(final, "13@B")) return;
    Parser.Sets.Designated[target] = CharacterSet::Kanji;
    NoteDesignation(target);
}

void ShiftOut() {
    if (IsJapanese() && IsJis() && Settings.JisKatakanaReceive &&
        Settings.TerminalFlags.Has(TerminalFlag::JisKatakanaByShiftOut)) {
        // This replaces whatever the device had designated to G1.
        Parser.Sets.Designated[G1] = CharacterSet::Katakana;
    }
    InvokeLeft(G1);
}

CharacterSetState InitialCharacterSets() {
    using enum CharacterSet;
    if (!IsJapanese()) return {{Ascii, SpecialGraphics, Ascii, Ascii}, G0, G0};
    // JIS without shifted katakana starts with katakana (G2) on the right; the other Japanese
    // cases start with kanji (G3) there.
    const bool katakanaOnRight = IsJis() && !Settings.JisKatakanaReceive;
    return {{Ascii, Katakana, Katakana, Kanji}, G0, katakanaOnRight ? G2 : G3};
}

void ResetCharacterSets() {
    Parser.Sets = InitialCharacterSets();
    Parser.SingleShiftPending = false;
    ResetDbcsDecoders();
    // A JIS peer stays in the shift state that it was last sent.
    if (!IsJapanese()) Connection.Send.State = Connection.Echo.State = {};
    CopyCodeSettings();
}

}  // namespace velm
