#include "shell/infobar.h"

namespace velm {
namespace {

constexpr int kFontHeight = 16;
constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr int kBorder = 1;
constexpr int kPadding = 5;  // On either side of the text.
constexpr int kSpareRight = 12;

void FillBackground(HDC dc, const RECT& area) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
}

}  // namespace

CInfobarCtrl::CInfobarCtrl()
    : font_(CreateFontA(kFontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, "Arial")) {}

void CInfobarCtrl::SetText(const std::string& text) {
    text_ = text;
    HWND window = GetSafeHwnd();
    if (window == nullptr) return;
    const ClientDC dc(window);
    const ScopedSelection font(dc.get(), font_.get());
    SIZE extent{};
    GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    textBox_ = {kBorder, kBorder, kBorder + extent.cx + 2 * kPadding + kSpareRight,
                ClientRectOf(window).bottom - kBorder};
    InvalidateRect(window, nullptr, TRUE);
}

const MessageMap& CInfobarCtrl::GetMessageMap() const {
    static const MessageMap map{
        CStatic::GetMessageMap(),
        on::Message<WM_PAINT>(&CInfobarCtrl::OnPaint),
        on::Message<WM_ERASEBKGND>(&CInfobarCtrl::OnEraseBkgnd),
    };
    return map;
}

void CInfobarCtrl::OnPaint() {
    const PaintDC dc(GetSafeHwnd());
    const RECT client = ClientRectOf(GetSafeHwnd());
    const UniqueMemoryDC memory(CreateCompatibleDC(dc.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc.get(), client.right, client.bottom));
    const ScopedSelection canvas(memory.get(), bitmap.get());
    Draw(memory.get(), client);
    BitBlt(dc.get(), 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
}

LRESULT CInfobarCtrl::OnEraseBkgnd(HDC dc) {
    FillBackground(dc, ClientRectOf(GetSafeHwnd()));
    return Default();
}

void CInfobarCtrl::Draw(HDC dc, const RECT& client) const {
    FillBackground(dc, client);
    const ScopedSelection font(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColor);
    RECT area = textBox_;
    if (area.right >= client.right) area.right = client.right - kBorder;
    area.left += kPadding;
    area.right -= kPadding + kSpareRight;
    DrawTextA(dc, text_.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS);
}

}  // namespace velm
