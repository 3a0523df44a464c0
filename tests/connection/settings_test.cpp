#include <gtest/gtest.h>

#include "connection/remote_host_settings.h"
#include "connection/serial_settings.h"

namespace velm {
namespace {

TEST(SerialSettingsText, ListsTheFieldsWithStopBitsBeforeParity) {
    EXPECT_EQ(SerialSettings{}.ToText(), "1 9600 8 0 0 2");
    const SerialSettings settings{.PortNumber = 12,
                                  .BaudRate = 115200,
                                  .DataBits = 7,
                                  .StopBits = StopBitsCode::Two,
                                  .Parity = ParityCode::Mark,
                                  .FlowControl = FlowControlCode::Software};
    EXPECT_EQ(settings.ToText(), "12 115200 7 2 3 1");
}

TEST(SerialSettingsText, IsReadAsFarAsItHoldsNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 9600 8 0 0 2", "1 9600 8 0 0 2"},
        {"", "9 300 5 1 4 0"},
        {"3 115200", "3 115200 5 1 4 0"},
        {"3 x 7", "3 300 5 1 4 0"},
        {"3 -1 7", "3 300 5 1 4 0"},
        {"3 4294967296 7", "3 300 5 1 4 0"},
        {" \t3  4294967295\r\n7\t2 9 1 8 rest", "3 4294967295 7 2 9 1"},
    };
    for (const auto& [text, expected] : cases) {
        SerialSettings settings;
        settings.FromText("9 300 5 1 4 0");
        settings.FromText(text);
        EXPECT_EQ(settings.ToText(), expected) << text;
    }
}

TEST(RemoteHostSettingsText, AlwaysHasThreeSeparatorsAndAnUnsignedPort) {
    RemoteHostSettings settings;
    EXPECT_EQ(settings.ToText(), "\a22\a\a");
    settings.Host.Set("board");
    settings.Port = -2;
    settings.User.Set("root");
    settings.Password.Set("se\acret");
    EXPECT_EQ(settings.ToText(), "board\a4294967294\aroot\ase\acret");

    RemoteHostSettings readBack;
    readBack.FromText(settings.ToText());
    EXPECT_EQ(readBack, settings);
}

TEST(RemoteHostSettingsText, OverwritesEveryField) {
    const std::pair<const char*, const char*> cases[] = {
        {"h\a +23x\au\a", "h\a23\au\a"},
        {"h\a\a7\ap", "h\a0\a7\ap"},
        {"h\assh\au\ap", "h\a0\au\ap"},
        {"h\a23\au", "h\a23\au\a"},
        {"h", "h\a0\a\a"},
        {"", "\a0\a\a"},
    };
    for (const auto& [text, expected] : cases) {
        RemoteHostSettings settings;
        settings.FromText("board\a2222\aroot\asecret");
        settings.FromText(text);
        EXPECT_EQ(settings.ToText(), expected) << text;
    }
}

TEST(RemoteHostSettingsText, CutsLongFieldsBetweenCharacters) {
    const std::string filler(TextField::kMaxLength - 2, 'a');
    RemoteHostSettings settings;
    settings.FromText(filler + "bcd\a23\a" + filler + "b中\a" + filler + "中文");
    EXPECT_EQ(settings.Host.Text(), filler + "bc");
    EXPECT_EQ(settings.Port, 23);
    EXPECT_EQ(settings.User.Text(), filler + "b");
    EXPECT_EQ(settings.Password.Text(), filler + "中");
}

}  // namespace
}  // namespace velm
