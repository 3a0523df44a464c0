// The frame's toolbar.
#pragma once

#include "framework/toolbar.h"

namespace velm {

class CMyToolBar : public CXTPToolBar {
protected:
    const MessageMap& GetMessageMap() const override;

private:
    LRESULT OnLButtonDown();
    LRESULT OnMouseMove();
};

}  // namespace velm
