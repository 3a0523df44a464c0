#include "core/engine/sending/user_keys.h"

#include <algorithm>
#include <array>
#include <string>

namespace velm {
namespace {

std::array<std::string, kUserKeyCount> UserKeySlots;

}  // namespace

void DefineUserKey(int keyNumber, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxUserKeyLength) return;
    const auto* number = std::ranges::find(kUserKeyNumbers, keyNumber);
    if (number != kUserKeyNumbers.end()) UserKeySlots[number - kUserKeyNumbers.begin()] = bytes;
}

void ClearUserKeys() {
    for (std::string& slot : UserKeySlots) slot.clear();
}

std::string_view UserKeyText(int slot) {
    return UserKeySlots[slot];
}

}  // namespace velm
