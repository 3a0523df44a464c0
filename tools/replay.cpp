// replay FILE: feeds a recording of a device to a terminal with the default settings and no window,
// and prints the page that it leaves.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "core/engine/display_state.h"
#include "tools/windowless/page_text.h"
#include "tools/windowless/windowless.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

// False when the file could not be read to its end.
bool Replay(const char* path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file) return false;
    velm::MemoryProtocol& device = velm::StartWindowlessTerminal();
    std::string block(kBlockSize, '\0');
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        device.SetInput(block.substr(0, size));
        velm::ReceiveAll(device);
        device.TakeOutput();
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: replay FILE\n";
        return EXIT_FAILURE;
    }
    if (!Replay(argv[1])) {
        std::perror(argv[1]);
        return EXIT_FAILURE;
    }
    for (const std::string& row : velm::RowTexts(0, velm::LastMainRow())) std::cout << row << '\n';
}
