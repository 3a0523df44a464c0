#include "shell/terminal_app.h"

#include "framework/dialog.h"
#include "resources/resource.h"

namespace velm {
namespace {

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};

}  // namespace

CVelm_TerminalApp theApp;

const MessageMap& CVelm_TerminalApp::GetMessageMap() const {
    using App = CVelm_TerminalApp;
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        on::Command(ID_APP_ABOUT, &App::OnAppAbout),
        // A terminal has no files and is not printed.
        on::Command(ID_FILE_NEW, &App::IgnoreCommand),
        on::Command(ID_FILE_OPEN, &App::IgnoreCommand),
        on::Command(ID_FILE_PRINT_SETUP, &App::IgnoreCommand),
    };
    return map;
}

void CVelm_TerminalApp::OnAppAbout() {
    CAboutDlg().DoModal();
}

}  // namespace velm
