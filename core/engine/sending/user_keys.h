// The function keys F6 to F20 as the device defines them (DECUDK).
#pragma once

#include <array>
#include <string_view>

namespace velm {

inline constexpr int kUserKeyCount = 15;
inline constexpr int kMaxUserKeyLength = 32;

// The numbers that these keys send, and by which DECUDK knows them.
inline constexpr std::array<int, kUserKeyCount> kUserKeyNumbers{17, 18, 19, 20, 21, 23, 24, 25,
                                                                26, 28, 29, 31, 32, 33, 34};

// Ignores unknown key numbers, and texts that are empty or too long.
void DefineUserKey(int keyNumber, std::string_view bytes);
void ClearUserKeys();

// Slot 0 is F6. Empty when the key is not defined.
std::string_view UserKeyText(int slot);

}  // namespace velm
