// A set of bits that are named by an enumeration.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace velm {

// The enumerators have to be bit masks, not bit numbers, as their values are combined unshifted.
// With masks 1 and 4 set the bits are 5, and clearing 4 leaves 1.
template <typename Flag>
class Flags {
public:
    using Bits = std::underlying_type_t<Flag>;

    constexpr Flags() = default;
    // Explicit, so that a plain number does not turn into a set unnoticed.
    constexpr explicit Flags(Bits bits) : bits_(bits) {}
    constexpr Flags(std::initializer_list<Flag> flags) {
        for (const Flag flag : flags) Set(flag);
    }

    constexpr Bits ToBits() const { return bits_; }
    constexpr bool Has(Flag flag) const { return (bits_ & static_cast<Bits>(flag)) != 0; }
    constexpr bool HasAny(Flags flags) const { return (bits_ & flags.bits_) != 0; }
    constexpr Flags Only(Flags flags) const { return Flags(bits_ & flags.bits_); }

    constexpr void Set(Flag flag, bool on = true) {
        bits_ = on ? bits_ | static_cast<Bits>(flag) : bits_ & ~static_cast<Bits>(flag);
    }
    constexpr void Clear(Flag flag) { Set(flag, false); }

    constexpr bool operator==(const Flags&) const = default;

private:
    Bits bits_ = 0;
};

}  // namespace velm
