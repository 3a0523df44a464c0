// The library's application object.
#pragma once

#include "framework/application.h"

namespace velm {

class CVelm_TerminalApp : public CWinApp {
protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnAppAbout();
};

extern CVelm_TerminalApp theApp;

}  // namespace velm
