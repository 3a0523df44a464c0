// Names of the control characters, and the classes of bytes in a terminal stream.
#pragma once

#include <cstdint>

namespace velm {

using Byte = std::uint8_t;

inline constexpr Byte kNul = 0x00;
inline constexpr Byte kSoh = 0x01;
inline constexpr Byte kEnq = 0x05;
inline constexpr Byte kBel = 0x07;
inline constexpr Byte kBs = 0x08;
inline constexpr Byte kTab = 0x09;
inline constexpr Byte kLf = 0x0A;
inline constexpr Byte kVt = 0x0B;
inline constexpr Byte kFf = 0x0C;
inline constexpr Byte kCr = 0x0D;
inline constexpr Byte kSo = 0x0E;
inline constexpr Byte kSi = 0x0F;
inline constexpr Byte kDle = 0x10;
inline constexpr Byte kNak = 0x15;
inline constexpr Byte kCan = 0x18;
inline constexpr Byte kSub = 0x1A;
inline constexpr Byte kEsc = 0x1B;
inline constexpr Byte kFs = 0x1C;
inline constexpr Byte kGs = 0x1D;
inline constexpr Byte kRs = 0x1E;
inline constexpr Byte kUs = 0x1F;
inline constexpr Byte kDel = 0x7F;
// From here to kApc the codes are C1 controls. Each is the one-byte form of ESC and a character
// 0x40 lower: kCsi, 0x9B, stands for ESC and '[', 0x5B.
inline constexpr Byte kInd = 0x84;
inline constexpr Byte kNel = 0x85;
inline constexpr Byte kHts = 0x88;
inline constexpr Byte kRi = 0x8D;
inline constexpr Byte kSs2 = 0x8E;
inline constexpr Byte kSs3 = 0x8F;
inline constexpr Byte kDcs = 0x90;
inline constexpr Byte kSos = 0x98;
inline constexpr Byte kCsi = 0x9B;
inline constexpr Byte kSt = 0x9C;
inline constexpr Byte kOsc = 0x9D;
inline constexpr Byte kPm = 0x9E;
inline constexpr Byte kApc = 0x9F;
// The first value past the C1 controls, so IsC1 and IsControl are false for it.
inline constexpr Byte kNoBreakSpace = 0xA0;

inline constexpr Byte kHighBit = 0x80;

// An inclusive range of byte values.
struct ByteRange {
    Byte First;
    Byte Last;

    constexpr bool Contains(Byte byte) const { return byte >= First && byte <= Last; }
};

// Shift_JIS uses these values as single bytes, although their high bit is set.
inline constexpr ByteRange kHalfWidthKatakana{0xA1, 0xDF};

// The DEC special graphics take the place of the characters from this one on.
inline constexpr Byte kFirstGlyph = '`';

constexpr bool HasHighBit(Byte byte) {
    return (byte & kHighBit) != 0;
}
constexpr Byte WithHighBit(Byte byte) {
    return byte | kHighBit;
}
constexpr Byte WithoutHighBit(Byte byte) {
    return byte & ~kHighBit;
}

constexpr bool IsC0(Byte byte) {
    return byte < ' ';
}
// True for 0x80 to 0x9F.
constexpr bool IsC1(Byte byte) {
    return byte >= kHighBit && byte <= kApc;
}
// Covers both control ranges with one test: 0x9B loses its high bit, becomes 0x1B and counts. DEL,
// 0x7F, stays above the limit and does not.
constexpr bool IsControl(Byte byte) {
    return IsC0(WithoutHighBit(byte));
}
// DEL and all bytes with the high bit are left out.
constexpr bool IsPrintableAscii(Byte byte) {
    return byte >= ' ' && byte < kDel;
}
constexpr bool IsDigit(Byte byte) {
    return byte >= '0' && byte <= '9';
}
// Changes only 'a' to 'z', whatever the locale; other characters come back as they are.
constexpr char ToUpperAscii(char character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

// A character of one or two bytes; the lead byte is the high one.
using CharCode = std::uint16_t;

// Lead 0x82 and trail 0xA0 make 0x82A0. A single-byte character has lead 0, so its code equals its
// byte.
constexpr CharCode MakeCharCode(Byte lead, Byte trail) {
    return lead << 8 | trail;
}
constexpr Byte LeadByteOf(CharCode code) {
    return code >> 8;
}
// The cast keeps the low eight bits. For a single-byte character that is the character itself, so
// StoreCharacter can write the trail byte for either width.
constexpr Byte TrailByteOf(CharCode code) {
    return static_cast<Byte>(code);
}
// Zero is no lead byte here: a code below 0x100 counts as a single byte.
constexpr bool IsDoubleByte(CharCode code) {
    return LeadByteOf(code) != 0;
}

}  // namespace velm
