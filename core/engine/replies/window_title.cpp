#include "core/engine/replies/window_title.h"

#include "core/engine/connection_state.h"
#include "core/engine/parser/receive_loop.h"
#include "core/engine/seam/window.h"
#include "core/engine/terminal_settings.h"
#include "core/engine/text/code_conversion.h"
#include "core/engine/text/ui_strings.h"

namespace velm {
namespace {

constexpr char kSeparator[] = " - ";

// Only EUC needs converting: Shift_JIS is already what a Japanese system shows.
void ConvertTitleToShiftJis(std::string& title) {
    if (Settings.Locale != "japanese" || Settings.KanjiCodeReceive != KanjiCode::Euc) return;
    for (std::size_t i = 0; i + 1 < title.size(); ++i) {
        if (!HasHighBit(title[i])) continue;
        const CharCode code = EucToShiftJis(MakeCharCode(title[i], title[i + 1]));
        title[i] = static_cast<char>(LeadByteOf(code));
        title[++i] = static_cast<char>(TrailByteOf(code));
    }
}

bool IsConnected() {
    return Connection.Open && !Connection.TitleConnecting;
}

// A text from the language file ends at an escaped NUL.
std::string StatusText(const std::string& key, const std::string& fallback) {
    const std::string text = GetUiString(key, fallback, Settings.UiLanguageFile);
    return text.substr(0, text.find('\0'));
}

std::string SerialPortText() {
    std::string text = "COM" + std::to_string(Settings.ComPort);
    if (Settings.TitleFormat.Has(TitleFlag::BaudRate)) {
        text += ':' + std::to_string(Settings.TitleBaudRate) + "baud";
    }
    return text;
}

std::string HostText() {
    if (!Settings.TitleFormat.Has(TitleFlag::TcpPort)) return Settings.HostName;
    return Settings.HostName + ':' + std::to_string(Settings.TcpPort);
}

std::string ConnectionText() {
    if (Connection.TitleConnecting) {
        return StatusText("DLG_MAIN_TITLE_CONNECTING", "[connecting...]");
    }
    if (!Connection.Open) return StatusText("DLG_MAIN_TITLE_DISCONNECTED", "[disconnected]");
    return Connection.IsSerialLine ? SerialPortText() : HostText();
}

std::string WithConnection(const std::string& title) {
    if (IsConnected() && Settings.TitleFormat.Has(TitleFlag::ConnectionFirst)) {
        return ConnectionText() + kSeparator + title;
    }
    return title + kSeparator + ConnectionText();
}

}  // namespace

void SetRemoteTitle(std::string_view title) {
    if (Settings.TitleMode == TitleMode::Ignored) return;
    Connection.RemoteTitle = title;
    ConvertTitleToShiftJis(Connection.RemoteTitle);
    UpdateWindowTitle();
    NoteSlowOperation();
}

std::string CombinedTitle() {
    const std::string& own = Settings.WindowTitle;
    const std::string& remote = Connection.RemoteTitle;
    switch (Settings.TitleMode) {
        case TitleMode::Ignored: return own;
        case TitleMode::RemoteFirst: return remote + ' ' + own;
        case TitleMode::RemoteLast: return own + ' ' + remote;
        default: return remote.empty() ? own : remote;
    }
}

void UpdateWindowTitle() {
    const Flags<TitleFlag> format = Settings.TitleFormat;
    const bool named = IsConnected() && !Connection.RemoteTitle.empty();
    std::string title = named ? CombinedTitle() : Settings.WindowTitle;
    if (format.Has(TitleFlag::Connection)) title = WithConnection(title);
    if (format.Has(TitleFlag::Number)) title += " (" + std::to_string(Settings.TitleNumber) + ')';
    if (format.Has(TitleFlag::VtMark)) title += " VT";
    SetTerminalWindowText(title);
}

}  // namespace velm
