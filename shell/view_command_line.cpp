// The host types a line into the session, and reads what the device has printed since.
#include <chrono>

#include "connection/comm_protocol.h"
#include "core/engine/connection_state.h"
#include "core/engine/sending/send_path.h"
#include "shell/message_queue.h"
#include "shell/terminal_lock.h"
#include "shell/terminal_view.h"

namespace velm {
namespace {

// A device without flow control needs time for each character, and to begin its answer.
constexpr DWORD kCharacterPauseMs = 1;
constexpr DWORD kLinePauseMs = 100;

constexpr std::chrono::milliseconds kPumpLimit{100};

// Takes it off the text, both halves of it if it has two. False when a write failed.
bool SendFirstCharacter(std::string_view& text) {
    CurrentProtocol->TakeWriteFailure();
    do {
        SendTypedText(text.substr(0, 1));
        text.remove_prefix(1);
    } while (Connection.Send.State.LeadPending && !text.empty());
    return CurrentProtocol && !CurrentProtocol->TakeWriteFailure();
}

}  // namespace

CVelm_TerminalView* CVelm_TerminalView::ConnectedView() {
    return TheTerminalView && TheTerminalView->connected_ ? TheTerminalView : nullptr;
}

CVelm_TerminalView* CVelm_TerminalView::ViewWith(ConnectionNumber connection) {
    CVelm_TerminalView* view = ConnectedView();
    return view && view->connection_ == connection ? view : nullptr;
}

bool CVelm_TerminalView::SendCommandLine(std::string_view line) {
    const CommandLineLock wholeLine;
    ConnectionNumber connection = 0;
    std::optional<LineMark> answer;
    {
        const TerminalLock lock;
        const CVelm_TerminalView* view = ConnectedView();
        if (!view) return false;
        connection = view->connection_;
        answer = LineMark::BelowCursor();
    }

    // After a lost byte the rest stays unsent: the device would run a different command.
    const std::string typed = std::string(line) + '\n';
    for (std::string_view rest = typed; !rest.empty();) {
        {
            const TerminalLock lock;
            if (!ViewWith(connection) || !SendFirstCharacter(rest)) return false;
        }
        Sleep(rest.empty() ? kLinePauseMs : kCharacterPauseMs);
    }

    const TerminalLock lock;
    if (CVelm_TerminalView* view = ViewWith(connection)) view->capture_.Restart(*answer);
    return true;
}

bool CVelm_TerminalView::ReadOutput(std::span<char> buffer) {
    // On the window's thread this runs the poll timer, which brings the screen up to date.
    DispatchWaitingMessages(kPumpLimit);
    const TerminalLock lock;
    CVelm_TerminalView* view = ConnectedView();
    if (view) view->capture_.Read(buffer);
    return view != nullptr;
}

}  // namespace velm
