// A frame with toolbars above its view.
#pragma once

#include <vector>

#include "framework/frame_window.h"
#include "framework/toolbar.h"

namespace velm {

enum class PaintTheme { Raised = 0, Flat = 4 };

// The toolbars of one frame. It does not own them.
class CXTPCommandBars {
public:
    // The look of the bars that are created from then on.
    static void SetPaintTheme(PaintTheme theme) { theme_ = theme; }
    static PaintTheme GetPaintTheme() { return theme_; }

    void Add(CXTPToolBar& bar) { bars_.push_back(&bar); }
    int CalcHeight(int length) const;
    void UpdateButtons() const;

private:
    static inline PaintTheme theme_ = PaintTheme::Raised;
    std::vector<CXTPToolBar*> bars_;
};

class CXTPFrameWnd : public CFrameWnd {
public:
    CXTPCommandBars& GetCommandBars() { return commandBars_; }
    void UpdateCommandButtons() override { commandBars_.UpdateButtons(); }

protected:
    // Begins a new window of the frame with no bars.
    void InitCommandBars() { commandBars_ = {}; }
    int GetBarsHeight() const override;

private:
    CXTPCommandBars commandBars_;
};

}  // namespace velm
