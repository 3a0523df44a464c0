// The picture background on a bare window of a few pixels, with no terminal in it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/display/background/background_setup.h"
#include "core/display/background/background_state.h"
#include "core/display/background/composition.h"
#include "core/display/window_state.h"
#include "tests/core/display/background/pictures.h"

namespace velm {

// Gives a test a scratch folder, a borderless popup and cleared global state, then lets it write
// keys, run the set-up and read the composite back as rows of color letters. Set-up and rebuilding
// share the globals, so the destructor's body frees the resources before it clears Settings and
// Display. Only after that body does the language destroy window_ and then folder_.
class CompositeFixture : public testing::Test {
protected:
    CompositeFixture() {
        Settings = {};
        Display = {};
        Display.TerminalHwnd = window_.get();
        TerminalWindow.ScreenWidthPx = GetSystemMetrics(SM_CXSCREEN);
        TerminalWindow.ScreenHeightPx = GetSystemMetrics(SM_CYSCREEN);
        Place({4, 2});
    }
    ~CompositeFixture() override {
        FreeBackgroundResources();
        Settings = {};
        Display = {};
    }

    // The client size is stored by hand because the bare STATIC window does not report it to
    // Display. WS_POPUP alone has no frame, so window and client area are equally large.
    void Place(SIZE size, POINT corner = {}) {
        MoveWindow(window_.get(), corner.x, corner.y, size.cx, size.cy, FALSE);
        Display.ClientWidth = size.cx;
        Display.ClientHeight = size.cy;
    }

    static void Start(const std::string& keys) {
        UseBackgroundKeys(keys);
        SetUpBackground();
    }

    // Starts with nothing but this file, on yellow.
    static void StartWithPicture(const std::string& content, const std::string& keys = "") {
        WriteTestFile("picture.bin", content);
        Start(kBottomLayerOnly + "BGDestFile=picture.bin\nBGDestColor=255,255,0\n" + keys);
    }

    // As the next paint would find it.
    static HDC CompositeDC() {
        RebuildBackground();
        return Background.BackgroundComposite.get();
    }
    static Rows Composite() { return ReadRows(CompositeDC()); }

    static BackgroundLayers& Layers() { return *Background.Layers; }

    const Rows allYellow_ = {"YYYY", "YYYY"};

private:
    ScratchFolder folder_;
    Owner<HWND, DestroyWindow> window_{
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
};

}  // namespace velm
