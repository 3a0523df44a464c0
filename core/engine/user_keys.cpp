/*
 * Stores the texts of user-defined keys in slots ordered like kKeyNumbers, so number 23 belongs to
 * slot 5. Unknown numbers, empty texts and overlong ones leave the slots unchanged.
 */
#include "core/engine/user_keys.h"

#include <algorithm>
#include <array>
#include <string>

namespace velm {
namespace {

// The numbers by which DECUDK knows F6 to F20.
constexpr std::array<int, kUserKeyCount> kKeyNumbers{17, 18, 19, 20, 21, 23, 24, 25,
                                                     26, 28, 29, 31, 32, 33, 34};

std::array<std::string, kUserKeyCount> UserKeySlots;

}  // namespace

void DefineUserKey(int keyNumber, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxUserKeyLength) return;
    const auto* number = std::ranges::find(kKeyNumbers, keyNumber);
    if (number != kKeyNumbers.end()) UserKeySlots[number - kKeyNumbers.begin()] = bytes;
}

void ClearUserKeys() {
    for (std::string& slot : UserKeySlots) slot.clear();
}

// The slot must be below kUserKeyCount. The view is valid only until that slot changes.
std::string_view UserKeyText(int slot) {
    return UserKeySlots[slot];
}

}  // namespace velm
