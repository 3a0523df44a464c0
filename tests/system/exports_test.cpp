// The built file, its exports and the life of its window.
#include <cstring>
#include <map>
#include <set>

#include "tests/system/system_fixture.h"
#include "tests/system/window_queries.h"
#include "win32/gdi.h"

namespace velm {
namespace {

// The loaded image of a library.
class Image {
public:
    explicit Image(HMODULE module) : base_(reinterpret_cast<const char*>(module)) {}

    std::map<DWORD, std::string> Exports() const {
        const auto& table = *Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::map<DWORD, std::string> exports;
        for (DWORD i = 0; i < table.NumberOfFunctions; ++i) exports[table.Base + i] = "";
        for (DWORD i = 0; i < table.NumberOfNames; ++i) {
            exports[table.Base + At<WORD>(table.AddressOfNameOrdinals)[i]] =
                At<char>(At<DWORD>(table.AddressOfNames)[i]);
        }
        return exports;
    }

    std::vector<std::string> Imports() const {
        std::vector<std::string> names;
        const auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
        for (; entry->Name != 0; ++entry) {
            CharLowerA(names.emplace_back(At<char>(entry->Name)).data());
        }
        return names;
    }

    // Has the library call `replacement` wherever it would call the imported function.
    void Redirect(const void* function, const void* replacement) const {
        auto* slot = const_cast<const void**>(Directory<const void*>(IMAGE_DIRECTORY_ENTRY_IAT));
        while (*slot != function) ++slot;
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        *slot = replacement;
    }

private:
    template <typename T>
    const T* At(DWORD offset) const {
        return reinterpret_cast<const T*>(base_ + offset);
    }
    template <typename T>
    const T* Directory(int index) const {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    const char* base_;
};

HGLOBAL WINAPI RefuseMemory(UINT /*flags*/, SIZE_T /*size*/) {
    return nullptr;
}

using Exports = LibraryTest;

TEST_F(Exports, AreExactlyThreeAndNeedOnlySystemLibraries) {
    const Image image(host.Library().Module());
    EXPECT_EQ(image.Exports(), (std::map<DWORD, std::string>{{1, "ConfigConnect"},
                                                             {2, "ExtraEvents_GetInterface"},
                                                             {3, "GetVelmTerminalLibInterface"}}));

    const std::set<std::string> system{"advapi32.dll", "comctl32.dll", "crypt32.dll", "gdi32.dll",
                                       "imm32.dll",    "kernel32.dll", "msimg32.dll", "msvcrt.dll",
                                       "ole32.dll",    "oleaut32.dll", "shell32.dll", "user32.dll",
                                       "ws2_32.dll"};
    ASSERT_FALSE(image.Imports().empty());
    for (const std::string& name : image.Imports()) EXPECT_TRUE(system.contains(name)) << name;
}

TEST_F(Exports, DoNothingWithoutAWindow) {
    const auto expectNothingDone = [&] {
        EXPECT_EQ(Command(nullptr), VELM_NOT_DONE);
        EXPECT_EQ(SendLine("ls"), VELM_NOT_DONE);
        EXPECT_EQ(host.ReadOutput(), std::nullopt);
    };
    EXPECT_EQ(host.Library().Events->ExtraEventsSlot0(), 1);
    EXPECT_EQ(host.Library().Events->ExtraEventsSlot1(), 1);
    expectNothingDone();
    host.CreateTerminal();
    host.DestroyTerminal();
    expectNothingDone();
    EXPECT_EQ(host.User.DialogsSeen(), 0);
}

TEST_F(Exports, AnnounceTheFrameToTheLatestSink) {
    host.CreateTerminal();
    ASSERT_EQ(host.Events.size(), 1U);
    const HostEventRecord& event = host.Events[0];
    EXPECT_STREQ(event.Title, "终端");
    EXPECT_EQ((std::vector{event.Kind, event.Reserved1, event.Code1, event.Code2, event.Code3,
                           event.Reserved2, event.Reserved3}),
              (std::vector{3, 0, 2786, 211, 1, 0, 0}));
    EXPECT_EQ(GetParent(event.Window), host.Parent());
    EXPECT_FALSE(GetWindowLongA(event.Window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_GE(WindowRectOf(host.View()).top, WindowRectOf(host.Toolbar()).bottom);
    host.DestroyTerminal();

    const auto getInterface = FindExport<ExtraEventsGetInterfaceFunction>(
        host.Library().Module(), "ExtraEvents_GetInterface");
    EXPECT_EQ(getInterface(nullptr), host.Library().Events);
    host.Library().Events->CreateTerminalWindow(host.Parent());
    EXPECT_EQ(ChildrenOf(host.Parent()).size(), 1U);
    EXPECT_EQ(host.Events.size(), 1U);
}

TEST_F(Exports, CreateNoWindowWithoutMemoryForItsText) {
    const Image image(host.Library().Module());
    const auto* allocate = FindExport<void*>(GetModuleHandleA("kernel32.dll"), "GlobalAlloc");
    const auto* refuse = reinterpret_cast<const void*>(RefuseMemory);
    image.Redirect(allocate, refuse);
    host.Library().Events->CreateTerminalWindow(host.Parent());
    EXPECT_TRUE(ChildrenOf(host.Parent()).empty());
    EXPECT_EQ(Command("t"), VELM_NOT_DONE);

    image.Redirect(refuse, allocate);
    host.CreateTerminal();
    host.LogIn();
    Show("works");
    EXPECT_EQ(host.ReadOutput(), "works");
}

TEST_F(Exports, AnnounceNoWindowWhenItCannotBeCreated) {
    host.Library().Events->CreateTerminalWindow(nullptr);
    ASSERT_EQ(host.Events.size(), 1U);
    EXPECT_EQ(host.Frame(), nullptr);
    EXPECT_EQ(Command("t"), VELM_NOT_DONE);

    host.CreateTerminal();
    EXPECT_EQ(Command("t"), VELM_DONE);
}

TEST_F(Exports, ConfigConnectEditsTheStringOnlyOnOk) {
    char buffer[VELM_CONNECTION_STRING_SIZE] = "c10 115200 7 2 1 0";
    const auto edit = [&](int button) {
        host.User.OnNextDialog = [button](const ShownDialog& dialog) {
            EXPECT_EQ(dialog.Caption(), "设置");
            EXPECT_EQ(dialog.Text(ShownDialog::kBaudRateList), "115200");
            dialog.Choose(ShownDialog::kBaudRateList, "57600");
            dialog.Press(button);
        };
        host.Library().ConfigConnect(buffer);
    };
    edit(IDCANCEL);
    EXPECT_STREQ(buffer, "c10 115200 7 2 1 0");
    edit(IDOK);
    EXPECT_STREQ(buffer, "c10 57600 7 2 1 0");

    host.User.OnNextDialog = [](const ShownDialog& dialog) { dialog.Press(IDOK); };
    host.Library().ConfigConnect(nullptr);
    EXPECT_EQ(host.User.DialogsSeen(), 3);
}

TEST_F(Exports, ConfigConnectGivesALoginInClearWithinItsBuffer) {
    const std::string field(TextField::kMaxLength, 'x');
    const std::string login = 's' + field + "\a22\a" + field + '\a' + field;
    std::string buffer(VELM_CONNECTION_STRING_SIZE + 1, '#');
    std::strcpy(buffer.data(), (login + "too long").c_str());
    host.User.OnNextDialog = [](const ShownDialog& dialog) { dialog.Press(IDOK); };
    host.Library().ConfigConnect(buffer.data());
    EXPECT_EQ(buffer.c_str(), login);
    EXPECT_EQ(buffer.back(), '#');
}

using WindowLife = SessionTest;

TEST_F(WindowLife, ASecondCreationMovesTheWindowWithItsSession) {
    const HWND frame = host.Frame();
    Show("still here");
    const Owner<HWND, DestroyWindow> other(CreateWindowA(
        "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr));
    host.Library().Events->CreateTerminalWindow(other.get());

    ASSERT_EQ(host.Events.size(), 2U);
    EXPECT_EQ(host.Frame(), frame);
    EXPECT_EQ(GetParent(frame), other.get());
    EXPECT_EQ(host.ReadOutput(), "still here");
}

TEST_F(WindowLife, DestructionEndsTheSessionAndTheNextWindowStartsAfresh) {
    const TermSize size = device.Sizes().back();
    for (const bool reload : {false, true}) {
        // Local echo, CR LF, a locked keyboard, and half a sequence.
        Show("old text\e[12l\e[20h\e[2h\e[1;");
        host.DestroyTerminal();
        EXPECT_FALSE(device.InSession());
        if (reload) {
            host.UnloadLibrary();
            EXPECT_EQ(GetModuleHandleA(kTerminalLibraryName), nullptr);
            host.LoadLibraryAnew();
        }

        host.CreateTerminal();
        EXPECT_EQ(host.ReadOutput(), std::nullopt);
        host.LogIn();
        EXPECT_EQ(device.Sizes().back(), size);
        SendToView(WM_CHAR, '\r', 1);
        Show("new text");
        EXPECT_EQ(device.TakeHeard(), "\r");
        EXPECT_EQ(host.ReadOutput(), "new text");
    }
}

TEST_F(WindowLife, MayEndInsideAnyModalLoop) {
    const auto destroy = [&] { host.DestroyTerminal(); };
    const auto expectGoneThenRenew = [&] {
        EXPECT_EQ(Command("t"), VELM_NOT_DONE);
        EXPECT_FALSE(device.InSession());
        host.CreateTerminal();
    };

    host.User.OnNextMenu = [&](HMENU, const RECT&) { destroy(); };
    SendToView(WM_CONTEXTMENU, 0, MAKELPARAM(50, 50));
    expectGoneThenRenew();

    host.User.OnNextDialog = [&](const ShownDialog& dialog) {
        destroy();
        dialog.Press(IDOK);
    };
    Command(nullptr);
    expectGoneThenRenew();

    device.OnLogin = destroy;  // A companion library may ask the user something.
    host.LogIn();
    device.OnLogin = nullptr;
    expectGoneThenRenew();

    host.LogIn();
    host.User.OnNextBox = destroy;
    device.LoseLink();
    ASSERT_TRUE(host.PumpUntil([&] { return !IsWindow(host.Frame()); }));
    EXPECT_EQ(host.User.TakeBoxes(), Boxes{kLinkLostBox});
    expectGoneThenRenew();
}

}  // namespace
}  // namespace velm
