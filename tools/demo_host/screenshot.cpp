/*
 * Copies a window's client area from the screen into a GDI bitmap, then lets GDI+ encode it as
 * PNG. The pixels are those on display, so the window has to be visible and uncovered when
 * SaveScreenshot is called.
 */
#include "tools/demo_host/screenshot.h"

#include <objidl.h>

#include <gdiplus.h>

#include <array>
#include <stdexcept>

#include "win32/gdi.h"

namespace velm {
namespace {

constexpr CLSID kPngEncoder{
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Keeps GDI+ running for a scope. It cannot be copied, as each copy would shut the same token down
// again.
class GdiplusUse {
public:
    GdiplusUse() {
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    }
    ~GdiplusUse() { Gdiplus::GdiplusShutdown(token_); }
    GdiplusUse(const GdiplusUse&) = delete;
    GdiplusUse& operator=(const GdiplusUse&) = delete;

private:
    ULONG_PTR token_ = 0;
};

UniqueBitmap CopyClientArea(HWND window) {
    const RECT area = ClientRectOf(window);
    POINT corner{};
    // The source is the whole screen, so the copy needs the client corner in screen coordinates.
    ClientToScreen(window, &corner);
    // A window's own context leaves its children out.
    const ClientDC screen(nullptr);
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
    const UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    const ScopedSelection selection(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, area.right, area.bottom, screen.get(), corner.x, corner.y, SRCCOPY);
    return bitmap;
}

}  // namespace

void SaveScreenshot(HWND window, const std::string& path) {
    std::array<wchar_t, MAX_PATH> widePath{};
    // The last element is never written and stays zero, so the name is always terminated.
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath.data(), MAX_PATH - 1);
    // Declared before the picture, so that GDI+ shuts down only after the picture is destroyed.
    const GdiplusUse gdiplus;
    Gdiplus::Bitmap picture(CopyClientArea(window).get(), nullptr);
    if (picture.Save(widePath.data(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error("cannot save " + path);
    }
}

}  // namespace velm
