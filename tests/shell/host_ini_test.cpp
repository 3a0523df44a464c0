#include "shell/host_ini.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "connection/remote_host_settings.h"
#include "shell/ini_file.h"

namespace velm {
namespace {

using namespace std::string_literals;

class HostIniTest : public testing::Test {
protected:
    void TearDown() override { DeleteFileA(path_.c_str()); }

    std::string FileText() const {
        std::ifstream file(path_);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::string path_ = GetModuleDir() + "\\host_ini_test.ini";
    const CIni ini_{path_.c_str()};
};

TEST(HostIniPathTest, IsCutBeforeThePluginFolder) {
    EXPECT_EQ(MakeHostIniPath(R"(D:\IDE\linux\plugins)"), R"(D:\IDE\\Pradix.ini)");
    EXPECT_EQ(MakeHostIniPath(R"(D:\Users\linuxfan\linux)"), R"(D:\Users\\Pradix.ini)");
    EXPECT_EQ(MakeHostIniPath(R"(D:\Linux\bin)"), R"(D:\Linux\bin\Pradix.ini)");
    EXPECT_EQ(MakeHostIniPath(""), R"(\Pradix.ini)");
    EXPECT_TRUE(GetModuleDir().ends_with(R"(\bin)"));
}

TEST_F(HostIniTest, ValuesOfAnyLengthAreReadWhole) {
    for (const int length : {0, 510, 511, 512, 1200}) {
        const std::string value(length, 'v');
        ASSERT_TRUE(ini_.WriteString("S", "K", value.c_str()));
        EXPECT_EQ(ini_.ReadString("S", "K", nullptr), value);
    }
}

TEST_F(HostIniTest, NullNamesTouchNothing) {
    ini_.WriteString("S", "K", "kept");
    EXPECT_FALSE(ini_.WriteString("S", nullptr, "x"));
    EXPECT_EQ(ini_.ReadString("S", "K", ""), "kept");
    EXPECT_EQ(ini_.ReadString("S", nullptr, "default"), "default");
    EXPECT_EQ(ini_.ReadString(nullptr, "K", nullptr), "");
}

TEST_F(HostIniTest, ANullValueEmptiesTheKeyButKeepsIt) {
    ini_.WriteString("S", "K", "old");
    EXPECT_TRUE(ini_.WriteString("S", "K", nullptr));
    EXPECT_EQ(FileText(), "[S]\nK=\n");
}

TEST_F(HostIniTest, StringsWithoutAPasswordAreStoredAsTheyAre) {
    EXPECT_EQ(ReadLastConnection(path_), "");
    EXPECT_FALSE(WriteLastConnection("", "c1"));
    for (const std::string text : {"c3 115200 8 0 0 2", "shost\a22", "x\a\a\arest"}) {
        ASSERT_TRUE(WriteLastConnection(path_, text));
        EXPECT_EQ(FileText(), "[TERM]\nPARAM=" + text + "\n");
        EXPECT_EQ(ReadLastConnection(path_), text);
    }
}

TEST_F(HostIniTest, ThePasswordNeverReachesTheFileInClear) {
    for (const std::string text : {
             "shost\a22\auser\asecret",
             "shost\a22\a\a secret\a密码\r\n ",
             "sho\ast\a22\aus\aer\asecret",
         }) {
        ASSERT_TRUE(WriteLastConnection(path_, text));
        EXPECT_EQ(FileText().find("secret"), std::string::npos);
        const std::string stored = ini_.ReadString("TERM", "PARAM", "");
        EXPECT_EQ(stored.find_last_not_of("0123456789ABCDEF"), stored.rfind('\a'));
        EXPECT_EQ(ReadLastConnection(path_), text);
    }
}

// The system may trim control characters, separators among them, from the end of a value.
TEST_F(HostIniTest, AnEmptyPasswordReadsBackEmpty) {
    RemoteHostSettings written;
    written.Host.Set("host");
    ASSERT_TRUE(WriteLastConnection(path_, kSshLetter + written.ToText()));
    RemoteHostSettings read;
    read.FromText(ReadLastConnection(path_).substr(1));
    EXPECT_EQ(read, written);
}

TEST_F(HostIniTest, ALineEndCannotAddLinesToTheHostsFile) {
    WriteLastConnection(path_, "c1");
    EXPECT_FALSE(WriteLastConnection(path_, "shost\n[IDE]\nKey=1\a22\auser\asecret"));
    EXPECT_EQ(FileText(), "[TERM]\nPARAM=c1\n");
}

TEST_F(HostIniTest, AFieldThatDoesNotUnprotectIsAPlainPassword) {
    for (const char* password : {"secret", "ABC", "DEADBEEF"}) {
        const std::string text = "shost\a22\auser\a"s + password;
        ini_.WriteString("TERM", "PARAM", text.c_str());
        EXPECT_EQ(ReadLastConnection(path_), text);
    }
}

TEST(IniLinesTest, TrimBlanksWorksInPlace) {
    char padded[] = " \ta b\r\n";
    char blank[] = " \t ";
    EXPECT_TRUE(TrimBlanks(padded));
    EXPECT_STREQ(padded, "a b");
    EXPECT_FALSE(TrimBlanks(padded));
    EXPECT_TRUE(TrimBlanks(blank));
    EXPECT_STREQ(blank, "");
}

TEST(IniLinesTest, KeyNamesAreCountedWholeAndWrittenAsFarAsTheyFit) {
    std::string buffer(9, '#');
    KeyNameList counted;
    KeyNameList written{buffer.data(), 8};
    for (const char* line : {" one =1", "no key", "=2", "second=a=b", "third=3"}) {
        EXPECT_TRUE(CollectKeyName(line, &counted));
        EXPECT_TRUE(CollectKeyName(line, &written));
    }
    EXPECT_EQ(counted.TotalLength, 17U);
    EXPECT_EQ(written.TotalLength, 8U);
    EXPECT_EQ(buffer, "one\0sec\0#"s);
}

TEST(IniLinesTest, NullArgumentsAreRefused) {
    std::vector<std::string> lines;
    KeyNameList list;
    EXPECT_FALSE(TrimBlanks(nullptr));
    EXPECT_FALSE(CollectKeyName(nullptr, &list));
    EXPECT_FALSE(CollectKeyName("a=1", nullptr));
    EXPECT_FALSE(AppendToStringArray("a=1", nullptr));
    EXPECT_FALSE(AppendToStringArray(nullptr, &lines));
    EXPECT_TRUE(AppendToStringArray("a=1", &lines));
    EXPECT_EQ(lines, std::vector{"a=1"s});
}

TEST(IniLinesTest, NamesAreComparedWithoutCase) {
    EXPECT_FALSE(DiffersNoCase("Param", "pARAM"));
    EXPECT_TRUE(DiffersNoCase("Param", "Params"));
}

}  // namespace
}  // namespace velm
