#include "shell/connect_dialog.h"

#include <array>
#include <cstdlib>
#include <span>

#include "framework/application.h"
#include "resources/resource.h"
#include "shell/serial_port_list.h"

namespace velm {
namespace {

constexpr SIZE kDialogSize{300, 370};
constexpr int kGroupOffset = 30;  // Below the protocol's label.
constexpr int kVisibleEntries = 20;
constexpr std::size_t kMaxPortLength = std::string_view("-2147483648").size();

// The first control of a group is the one that comes to the group's origin.
constexpr std::array kSerialGroup{
    IDC_SERIAL_PORT_LABEL,  IDC_SERIAL_PORT,  //
    IDC_BAUD_RATE_LABEL,    IDC_BAUD_RATE,    //
    IDC_DATA_BITS_LABEL,    IDC_DATA_BITS,    //
    IDC_PARITY_LABEL,       IDC_PARITY,       //
    IDC_STOP_BITS_LABEL,    IDC_STOP_BITS,    //
    IDC_FLOW_CONTROL_LABEL, IDC_FLOW_CONTROL,
};
constexpr std::array kSshGroup{
    IDC_HOST_LABEL,     IDC_HOST,      //
    IDC_SSH_PORT_LABEL, IDC_SSH_PORT,  //
    IDC_USER_LABEL,     IDC_USER,      //
    IDC_PASSWORD_LABEL, IDC_PASSWORD,
};

// Each name stands at the index of its code.
constexpr std::array kProtocolNames{"Serial", "SSH2"};
constexpr std::array kParityNames{"None", "Odd", "Even", "Mark", "Space"};
constexpr std::array kStopBitsNames{"1", "1.5", "2"};
constexpr std::array kFlowControlNames{"Hardware", "Software", "None"};

constexpr std::array<std::uint32_t, 18> kBaudRates{
    600,   1200,  2400,   4800,   9600,   14400,  19200,  38400,  43000,
    56000, 57600, 115200, 128000, 230400, 256000, 460800, 921600, 1843200,
};
constexpr std::array<std::uint32_t, 4> kDataBits{5, 6, 7, 8};

void FillWithNames(const CComboBox& list, std::span<const char* const> names) {
    list.ResetContent();
    for (const char* name : names) list.AddString(name);
}

void FillWithNumbers(const CComboBox& list, std::span<const std::uint32_t> numbers) {
    list.ResetContent();
    for (const std::uint32_t number : numbers) list.AddString(std::to_string(number));
}

// An exact match comes first, or COM1 would lose to a COM10 listed before it.
std::optional<int> FindEntry(const CComboBox& list, const std::string& text) {
    const std::optional<int> exact = list.FindStringExact(text);
    return exact ? exact : list.FindString(text);
}

void SelectNumber(const CComboBox& list, std::uint32_t number, std::uint32_t fallback) {
    std::optional<int> entry = FindEntry(list, std::to_string(number));
    if (!entry) entry = FindEntry(list, std::to_string(fallback));
    list.SetCurSel(entry.value_or(0));
}

template <typename Code>
void SelectCodeOrFirst(const CComboBox& list, Code code) {
    list.SetCurSel(static_cast<int>(code));
    if (!list.GetCurSel()) list.SetCurSel(0);
}

// Without a selection these two leave the field as it is.
template <typename Code>
void ReadCode(const CComboBox& list, Code& field) {
    if (const auto index = list.GetCurSel()) field = static_cast<Code>(*index);
}

void ReadNumber(const CComboBox& list, std::span<const std::uint32_t> numbers,
                std::uint32_t& field) {
    if (const auto index = list.GetCurSel()) field = numbers[*index];
}

}  // namespace

CConnectDlg TheConnectDlg;

CConnectDlg::CConnectDlg() : CDialog(IDD_CONNECT) {}

void CConnectDlg::SetSettingsMode(bool settingsMode) {
    if (!IsShowing()) settingsMode_ = settingsMode;
}

void CConnectDlg::LoadConnectionString(std::string_view text) {
    if (IsShowing()) return;
    if (text.starts_with(kSerialLetter)) {
        protocol_ = ProtocolKind::Serial;
        serial_.FromText(text.substr(1));
    } else if (text.starts_with(kSshLetter)) {
        protocol_ = ProtocolKind::Ssh;
        remote_.FromText(text.substr(1));
    }
}

char CConnectDlg::GetProtocolLetter() const {
    return protocol_ == ProtocolKind::Serial ? kSerialLetter : kSshLetter;
}

std::string CConnectDlg::MakeConnectionString() const {
    return protocol_ == ProtocolKind::Serial ? serial_.ToText() : remote_.ToText();
}

const MessageMap& CConnectDlg::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        on::Command(IDOK, &CConnectDlg::OnClickOk),
        on::Control(IDC_PROTOCOL, CBN_SELCHANGE, &CConnectDlg::OnProtocolChanged),
        on::Control(IDC_HOST, EN_CHANGE, &CConnectDlg::OnTextChanged),
        on::Control(IDC_USER, EN_CHANGE, &CConnectDlg::OnTextChanged),
        on::Control(IDC_PASSWORD, EN_CHANGE, &CConnectDlg::OnTextChanged),
    };
    return map;
}

void CConnectDlg::DoDataExchange() {
    const auto bindList = [this](int id, CComboBox& list) {
        BindControl(id, list);
        list.SetMinVisibleItems(kVisibleEntries);
    };
    bindList(IDC_PROTOCOL, protocolList_);
    bindList(IDC_SERIAL_PORT, portList_);
    bindList(IDC_BAUD_RATE, baudRateList_);
    bindList(IDC_DATA_BITS, dataBitsList_);
    bindList(IDC_PARITY, parityList_);
    bindList(IDC_STOP_BITS, stopBitsList_);
    bindList(IDC_FLOW_CONTROL, flowControlList_);

    const auto bindEdit = [this](int id, CEdit& edit, std::size_t limit) {
        BindControl(id, edit);
        edit.LimitText(limit);
    };
    bindEdit(IDC_HOST, hostEdit_, TextField::kMaxLength);
    bindEdit(IDC_SSH_PORT, portEdit_, kMaxPortLength);
    bindEdit(IDC_USER, userEdit_, TextField::kMaxLength);
    bindEdit(IDC_PASSWORD, passwordEdit_, TextField::kMaxLength);
}

void CConnectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Resize(kDialogSize, IDCANCEL);
    FillWithNames(protocolList_, kProtocolNames);
    protocolList_.SetCurSel(static_cast<int>(protocol_));
    FillSerialLists();
    FillSshFields();
    LayoutGroups();
    ShowProtocolGroup();
    ShowModeLabels();
}

void CConnectDlg::FillSerialLists() {
    if (!FillPortList()) {
        // A box owned by the host's window could enable that again behind this dialog.
        AfxMessageBox("COM 初始化失败", MB_OK, GetSafeHwnd());
        return;
    }
    const SerialSettings defaults;
    portList_.SetCurSel(
        FindEntry(portList_, "COM" + std::to_string(serial_.PortNumber)).value_or(0));
    FillWithNumbers(baudRateList_, kBaudRates);
    SelectNumber(baudRateList_, serial_.BaudRate, defaults.BaudRate);
    FillWithNumbers(dataBitsList_, kDataBits);
    SelectNumber(dataBitsList_, serial_.DataBits, defaults.DataBits);
    FillWithNames(parityList_, kParityNames);
    SelectCodeOrFirst(parityList_, serial_.Parity);
    FillWithNames(stopBitsList_, kStopBitsNames);
    SelectCodeOrFirst(stopBitsList_, serial_.StopBits);
    FillWithNames(flowControlList_, kFlowControlNames);
    flowControlList_.SetCurSel(static_cast<int>(serial_.FlowControl));
}

// False when the system's list is there but empty.
bool CConnectDlg::FillPortList() {
    portList_.ResetContent();
    portNumbers_.clear();
    const auto ports = EnumerateSerialPorts();
    if (!ports) return true;
    for (const ListedPort& port : *ports) {
        portList_.AddString(port.Name);
        portNumbers_.push_back(port.Number);
    }
    return !ports->empty();
}

void CConnectDlg::FillSshFields() const {
    hostEdit_.SetText(remote_.Host.Text());
    portEdit_.SetText(std::to_string(remote_.Port));
    userEdit_.SetText(remote_.User.Text());
    passwordEdit_.SetText(remote_.Password.Text());
}

void CConnectDlg::LayoutGroups() const {
    const RECT label = GetItemRect(IDC_PROTOCOL_LABEL);
    const POINT origin{label.left, label.top + kGroupOffset};
    MoveGroupTo(kSerialGroup, origin);
    MoveGroupTo(kSshGroup, origin);
}

void CConnectDlg::ShowProtocolGroup() const {
    ShowGroup(kSerialGroup, protocol_ == ProtocolKind::Serial);
    ShowGroup(kSshGroup, protocol_ == ProtocolKind::Ssh);
}

void CConnectDlg::ShowModeLabels() const {
    SetWindowTextA(GetItem(IDOK), settingsMode_ ? "确定" : "连接");
    SetText(settingsMode_ ? "设置" : "连接");
}

void CConnectDlg::OnProtocolChanged() {
    ReadCode(protocolList_, protocol_);
    ShowProtocolGroup();
}

// An edit's own limit counts characters, but a field's counts bytes.
void CConnectDlg::OnTextChanged() {
    for (CEdit* edit : {&hostEdit_, &userEdit_, &passwordEdit_}) {
        edit->TakeBackExcess(TextField::kMaxLength);
    }
}

void CConnectDlg::OnClickOk() {
    ReadControls();
    OnOK();
}

void CConnectDlg::ReadControls() {
    if (protocol_ == ProtocolKind::Serial) {
        ReadSerialLists();
    } else {
        ReadSshFields();
    }
}

void CConnectDlg::ReadSerialLists() {
    ReadNumber(portList_, portNumbers_, serial_.PortNumber);
    ReadNumber(baudRateList_, kBaudRates, serial_.BaudRate);
    ReadNumber(dataBitsList_, kDataBits, serial_.DataBits);
    ReadCode(stopBitsList_, serial_.StopBits);
    ReadCode(parityList_, serial_.Parity);
    ReadCode(flowControlList_, serial_.FlowControl);
}

void CConnectDlg::ReadSshFields() {
    remote_.Host.Set(hostEdit_.GetText());
    remote_.Port = std::strtol(portEdit_.GetText().c_str(), nullptr, 10);
    remote_.User.Set(userEdit_.GetText());
    remote_.Password.Set(passwordEdit_.GetText());
}

}  // namespace velm
