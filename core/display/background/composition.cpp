#include "core/display/background/composition.h"

#include "core/display/background/background_state.h"
#include "core/display/background/layers.h"
#include "core/display/window_state.h"

namespace velm {
namespace {

RECT ClientAreaOnScreen() {
    RECT area = ClientRectOf(Display.TerminalHwnd);
    POINT corner{};
    ClientToScreen(Display.TerminalHwnd, &corner);
    OffsetRect(&area, corner.x, corner.y);
    return area;
}

CompositeSizes WantedSizes() {
    return {Display.ClientWidth, Display.ClientHeight, Display.CellHeight};
}

bool IsBuiltFor(const RECT& window) {
    return Background.BackgroundScreenRect &&
           EqualRect(&*Background.BackgroundScreenRect, &window) &&
           Background.BuiltFor == WantedSizes();
}

void Blend(HDC dest, HDC source, SIZE size, BYTE alpha) {
    Background.AlphaBlendFn(dest, 0, 0, size.cx, size.cy, source, 0, 0, size.cx, size.cy,
                            {AC_SRC_OVER, 0, alpha, 0});
}

void RebuildRunBuffers() {
    const SIZE line{Display.ClientWidth, Display.CellHeight};
    Background.ReverseTextDC = CreateBitmapDC(CreateScreenBitmap(line));
    Background.BackgroundRunDC = CreateBitmapDC(CreateScreenBitmap(line));
    SetBkMode(Background.BackgroundRunDC.get(), TRANSPARENT);
}

BitmapDC ComposeLayers(BackgroundLayers& layers, const RECT& window) {
    const SIZE size{Display.ClientWidth, Display.ClientHeight};
    BitmapDC composite = CreateBitmapDC(CreateScreenBitmap(size));
    const BitmapDC scratch = CreateBitmapDC(CreateScreenBitmap(size));
    if (!composite || !scratch) return nullptr;

    DrawBackgroundSource(composite.get(), layers.BgDest, window);
    for (BackgroundSource* layer : {&layers.BgSrc1, &layers.BgSrc2}) {
        const auto alpha = static_cast<BYTE>(layer->Alpha);
        if (alpha == 0) continue;
        DrawBackgroundSource(scratch.get(), *layer, window);
        Blend(composite.get(), scratch.get(), size, alpha);
    }
    return composite;
}

// Output can arrive before the paint that follows a start, a resize or a new font.
bool HasComposite() {
    if (!TerminalWindow.PictureBackgroundOn) return false;
    if (Background.BuiltFor != WantedSizes()) RebuildBackground();
    return Background.BackgroundComposite != nullptr;
}

// Puts what lies behind the text of `area` at the start of the run buffer.
void LayRunBackground(const RECT& area, bool tinted) {
    const HDC buffer = Background.BackgroundRunDC.get();
    const SIZE size{WidthOf(area), HeightOf(area)};
    const RECT start = RectAt({}, size);
    if (Background.BackgroundPlainFill) FillRect(buffer, &start, Background.PlainFillBrush.get());
    CopyPixels(buffer, start, Background.BackgroundComposite.get(), {area.left, area.top});
    if (tinted) {
        FillWithColor(Background.ReverseTextDC.get(), GetBkColor(buffer));
        Blend(buffer, Background.ReverseTextDC.get(), size,
              static_cast<BYTE>(Background.Layers->ReverseTextAlpha));
    }
}

}  // namespace

void RebuildBackground(bool force) {
    if (!TerminalWindow.PictureBackgroundOn) return;
    const RECT window = ClientAreaOnScreen();
    if (!force && IsBuiltFor(window)) return;
    Background.BackgroundScreenRect = window;
    Background.BuiltFor = WantedSizes();

    RebuildRunBuffers();
    if (Background.BackgroundPlainFill) return;
    Background.BackgroundComposite = ComposeLayers(*Background.Layers, window);
}

bool CopyBackground(HDC dc, const RECT& area) {
    if (!HasComposite()) return false;
    CopyPixels(dc, area, Background.BackgroundComposite.get(), {area.left, area.top});
    return true;
}

bool DrawRunOverBackground(HDC dc, const RECT& run, bool reversed, const DrawRunText& drawText) {
    if (!HasComposite() || !Background.BackgroundRunDC) return false;
    // A double-width character can stand out of the window, and would not fit into the buffer.
    const RECT cells = CellArea();
    RECT shown{};
    if (!IntersectRect(&shown, &run, &cells)) return true;

    const HDC buffer = Background.BackgroundRunDC.get();
    const ScopedSelection font(buffer, GetCurrentObject(dc, OBJ_FONT));
    SetTextColor(buffer, GetTextColor(dc));
    SetBkColor(buffer, GetBkColor(dc));
    const bool opaque = reversed && Background.Layers->ReverseTextAlpha >= kOpaque;
    LayRunBackground(shown, reversed && !opaque);

    SetWindowOrgEx(buffer, shown.left, shown.top, nullptr);
    drawText(buffer, opaque);
    SetWindowOrgEx(buffer, 0, 0, nullptr);
    CopyPixels(dc, shown, buffer);
    return true;
}

}  // namespace velm
