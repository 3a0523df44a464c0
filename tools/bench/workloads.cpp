/*
 * Builds byte streams of terminal traffic from random words, numbers and escape sequences.
 * MakeWorkloads passes a Writer method to its fill helper, which appends whole pieces until the
 * requested size is reached or passed. Each stream gets a new Writer with the generator's default
 * seed, so the streams neither depend on one another nor change between runs.
 */
#include "tools/bench/workloads.h"

#include <array>
#include <random>
#include <string_view>

namespace velm {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 24;
constexpr int kColors = 256;
constexpr int kWordsPerLine = 8;
constexpr int kMicroseconds = 1'000'000;

constexpr std::array kWords = {"usb",   "mmc0:",  "eth0",     "link",   "is",      "up",
                               "probe", "driver", "0x4002f0", "kernel", "mounted", "registered",
                               "irq",   "42",     "clock",    "ready"};
constexpr std::array<std::u8string_view, 8> kChineseWords = {
    u8"正在加载", u8"驱动程序",   u8"网络接口", u8"已经就绪，",
    u8"文件系统", u8"挂载成功。", u8"设备",     u8"初始化完成"};

class Writer {
public:
    std::string LogLine() {
        std::string line = "[" + Number(kMicroseconds) + "." + Number(kMicroseconds) + "]";
        for (int i = 0; i < kWordsPerLine; ++i) line += " " + Word();
        return line + "\r\n";
    }

    std::string ColorLine() {
        std::string line;
        for (int i = 0; i < kWordsPerLine; ++i) {
            line += "\e[38;5;" + Number(kColors - 1) + ";48;5;" + Number(kColors - 1) + "m";
            line += Word() + " ";
        }
        return line + "\e[0m\r\n";
    }

    std::string AddressedWord() {
        const std::string word = Word();
        // Keeps the word from running past the right edge: "registered" has 10 letters, so it
        // starts at column 70 at the latest and ends by column 79.
        const int lastStart = kColumns - static_cast<int>(word.size());
        return "\e[" + Number(kRows) + ";" + Number(lastStart) + "H" + word;
    }

    std::string ChineseLine() {
        std::string line;
        for (int i = 0; i < kWordsPerLine; ++i) {
            const std::u8string_view word = kChineseWords[random_() % kChineseWords.size()];
            line.append(word.begin(), word.end());
        }
        return line + "\r\n";
    }

private:
    std::string Word() { return kWords[random_() % kWords.size()]; }
    // From 1 to `largest`, never 0, which suits rows and columns that count from 1.
    std::string Number(int largest) { return std::to_string(1 + random_() % largest); }

    std::minstd_rand random_;
};

}  // namespace

std::vector<Workload> MakeWorkloads(std::size_t size) {
    const auto fill = [size](std::string bytes, std::string (Writer::*piece)()) {
        for (Writer writer; bytes.size() < size;) bytes += (writer.*piece)();
        return bytes;
    };
    // In the region workload the cursor starts on the bottom margin, row 22, so line feeds scroll
    // rows 3 to 22 only. The closing sequence lifts the margins before the bytes are sent again.
    return {
        {"plain log lines", fill("", &Writer::LogLine)},
        {"256-colour text", fill("", &Writer::ColorLine)},
        {"cursor addressing", fill("", &Writer::AddressedWord)},
        {"scrolling in a region", fill("\e[3;22r\e[22H", &Writer::LogLine) + "\e[r"},
        {"Chinese text", fill("", &Writer::ChineseLine)},
    };
}

}  // namespace velm
