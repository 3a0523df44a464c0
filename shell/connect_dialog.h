// The dialog in which the user chooses a connection. It opens none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "connection/remote_host_settings.h"
#include "connection/serial_settings.h"
#include "framework/controls.h"
#include "framework/dialog.h"

namespace velm {

// In the order of the dialog's protocol list.
enum class ProtocolKind { Serial, Ssh };

// Its choices last from one showing to the next. While it shows they are the user's alone:
// SetSettingsMode and LoadConnectionString then do nothing.
class CConnectDlg : public CDialog {
public:
    CConnectDlg();

    // In settings mode the labels speak of confirming, not of connecting.
    void SetSettingsMode(bool settingsMode);
    // Takes a string with its protocol letter; one with any other letter changes nothing.
    void LoadConnectionString(std::string_view text);

    char GetProtocolLetter() const;
    // The parameters of the chosen protocol, without its letter.
    std::string MakeConnectionString() const;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange() override;
    void OnInitDialog() override;

private:
    void FillSerialLists();
    bool FillPortList();
    void FillSshFields() const;
    void LayoutGroups() const;
    void ShowProtocolGroup() const;
    void ShowModeLabels() const;

    void OnProtocolChanged();
    void OnTextChanged();
    void OnClickOk();
    void ReadControls();
    void ReadSerialLists();
    void ReadSshFields();

    ProtocolKind protocol_ = ProtocolKind::Serial;
    SerialSettings serial_;
    RemoteHostSettings remote_;
    std::vector<std::uint32_t> portNumbers_;  // Of the entries of portList_.
    bool settingsMode_ = false;

    CComboBox protocolList_;
    CComboBox portList_;
    CComboBox baudRateList_;
    CComboBox dataBitsList_;
    CComboBox parityList_;
    CComboBox stopBitsList_;
    CComboBox flowControlList_;
    CEdit hostEdit_;
    CEdit portEdit_;
    CEdit userEdit_;
    CEdit passwordEdit_;
};

extern CConnectDlg TheConnectDlg;

}  // namespace velm
