// A caption strip: one line of bold white text on the button-shadow colour.
#pragma once

#include <string>

#include "framework/controls.h"
#include "win32/gdi.h"

namespace velm {

class CInfobarCtrl : public CStatic {
public:
    static constexpr CRuntimeClass kClass{"CInfobarCtrl"};
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }

    CInfobarCtrl();

    void SetText(const std::string& text);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaint();
    LRESULT OnEraseBkgnd(HDC dc);
    void Draw(HDC dc, const RECT& client) const;

    UniqueFont font_;
    std::string text_;
    RECT textBox_{};
};

}  // namespace velm
