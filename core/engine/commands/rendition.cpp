#include "core/engine/commands/rendition.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "core/engine/buffer/redraw.h"
#include "core/engine/buffer/screen_buffer.h"
#include "core/engine/parser/sequence.h"
#include "core/engine/replies/palette.h"
#include "core/engine/terminal_settings.h"

namespace velm {
namespace {

enum Rendition {
    kNormal = 0,
    kBold = 1,
    kUnderline = 4,
    kBlink = 5,
    kReverse = 7,
    kNotBold = 22,
    kNotUnderline = 24,
    kNotBlink = 25,
    kNotReverse = 27,
    kFirstForeground = 30,
    kIndexedForeground = 38,
    kDefaultForeground = 39,
    kFirstBackground = 40,
    kIndexedBackground = 48,
    kDefaultBackground = 49,
    kFirstBrightForeground = 90,
    kFirstBrightBackground = 100,
};

// After 38 or 48: a palette index follows, or the red, green and blue of a colour.
constexpr int kByIndex = 5;
constexpr int kByComponents = 2;
constexpr std::size_t kComponentCount = 3;
constexpr int kMaxComponent = 255;
// After 38:2 a colour-space id may stand before the components.
constexpr std::size_t kWithColorSpace = 1 + 1 + kComponentCount;

// After 4: the kind of underline, of which there is one here.
constexpr int kNoUnderline = 0;
constexpr int kLastUnderlineStyle = 5;

enum Protection { kDefaultProtection, kProtect, kUnprotect };

// The setters give true, for "the value was known".
bool SetFlag(CellFlag flag, bool on) {
    Parser.CurrentAttribute.Bits.Set(flag, on);
    return true;
}

bool SetForeground(std::optional<int> index) {
    Parser.CurrentAttribute.Second.Set(SecondFlag::ForegroundSet, index.has_value());
    Parser.CurrentAttribute.Foreground = static_cast<Byte>(index.value_or(0));
    return true;
}

bool SetBackground(std::optional<int> index) {
    Parser.CurrentAttribute.Second.Set(SecondFlag::BackgroundSet, index.has_value());
    Parser.CurrentAttribute.Background = static_cast<Byte>(index.value_or(0));
    return true;
}

bool SetNormal() {
    const Flags<SecondFlag> protection =
        Parser.CurrentAttribute.Second.Only({SecondFlag::Protected});
    Parser.CurrentAttribute = DefaultAttribute;
    Parser.CurrentAttribute.Second = protection;
    return true;
}

// Takes "2;r;g;b", or as much of it as there is, from the front of `rest`. The colour is the
// palette's nearest to it, where 256 colours are on.
std::optional<int> TakeColorComponents(std::span<const int>& rest) {
    const std::span<const int> components = rest.first(std::min(rest.size(), kComponentCount));
    rest = rest.subspan(components.size());
    if (components.size() < kComponentCount || !Settings.ColorFlags.Has(ColorFlag::IndexedColors)) {
        return std::nullopt;
    }
    const auto component = [&](std::size_t which) {
        return static_cast<std::uint8_t>(std::clamp(components[which], 0, kMaxComponent));
    };
    return NearestExtendedColor(Rgb(component(0), component(1), component(2)));
}

// Takes "5;n" or "2;r;g;b" from the front of `rest`. Any other form of an index stays there, to be
// read as renditions. Inline, for coloured output has one or two in every word.
[[gnu::always_inline]] inline std::optional<int> TakeColorIndex(std::span<const int>& rest) {
    if (!rest.empty() && rest.front() == kByComponents) {
        rest = rest.subspan(1);
        return TakeColorComponents(rest);
    }
    if (!Settings.ColorFlags.Has(ColorFlag::IndexedColors)) return std::nullopt;
    if (rest.empty() || rest.front() != kByIndex) return std::nullopt;
    rest = rest.subspan(1);
    if (rest.empty()) return std::nullopt;
    const int index = rest.front();
    rest = rest.subspan(1);
    return index;
}

// After 38 or 48, when the colour was known.
bool SetIndexedColor(int value, std::optional<int> index) {
    if (!index) return false;
    return value == kIndexedForeground ? SetForeground(index) : SetBackground(index);
}

bool ApplyAnsiColor(int value) {
    const auto isColorFrom = [value](int first) {
        return value >= first && value < first + kAnsiColorCount;
    };
    if (isColorFrom(kFirstForeground)) return SetForeground(value - kFirstForeground);
    if (isColorFrom(kFirstBackground)) return SetBackground(value - kFirstBackground);
    if (!Settings.ColorFlags.Has(ColorFlag::SixteenColors)) {
        // Terminals with eight colours use this value for "default colours".
        return value == kFirstBrightBackground && SetForeground({}) && SetBackground({});
    }
    if (isColorFrom(kFirstBrightForeground)) {
        return SetForeground(value - kFirstBrightForeground + kAnsiColorCount);
    }
    return isColorFrom(kFirstBrightBackground) &&
           SetBackground(value - kFirstBrightBackground + kAnsiColorCount);
}

bool ApplyRendition(int value, std::span<const int>& rest) {
    switch (value) {
        case kNormal: return SetNormal();
        case kBold:
        case kNotBold: return SetFlag(CellFlag::Bold, value == kBold);
        case kUnderline:
        case kNotUnderline: return SetFlag(CellFlag::Underline, value == kUnderline);
        case kBlink:
        case kNotBlink: return SetFlag(CellFlag::Blink, value == kBlink);
        case kReverse:
        case kNotReverse: return SetFlag(CellFlag::Reverse, value == kReverse);
        case kDefaultForeground: return SetForeground({});
        case kDefaultBackground: return SetBackground({});
        case kIndexedForeground:
        case kIndexedBackground: return SetIndexedColor(value, TakeColorIndex(rest));
        default: return ApplyAnsiColor(value);
    }
}

std::optional<int> ColorFromSubParams(std::span<const int> subParams) {
    std::span<const int> rest = subParams;
    if (rest.front() != kByComponents) return TakeColorIndex(rest);
    // A colour-space id, perhaps empty, may stand before the components.
    rest = rest.subspan(rest.size() >= kWithColorSpace ? 2 : 1);
    return TakeColorComponents(rest);
}

constexpr bool TakesSubParams(int value) {
    return value == kUnderline || value == kIndexedForeground || value == kIndexedBackground;
}

// A parameter with sub-parameters: they say what kind of underline, or which colour.
bool ApplyRenditionWith(int value, std::span<const int> subParams) {
    if (value != kUnderline) return SetIndexedColor(value, ColorFromSubParams(subParams));
    const int style = subParams.front();
    if (style < kNoUnderline || style > kLastUnderlineStyle) return false;
    return SetFlag(CellFlag::Underline, style != kNoUnderline);
}

}  // namespace

void ApplyGraphicRendition() {
    DrawPendingRun();
    bool known = false;
    for (std::span<const int> rest = AllParams(); !rest.empty();) {
        const int position = Parser.CsiParamCount - static_cast<int>(rest.size()) + 1;
        const int value = rest.front();
        rest = rest.subspan(1);
        // Other renditions drop their sub-parameters.
        if (HasSubParams(position) && TakesSubParams(value)) [[unlikely]] {
            known |= ApplyRenditionWith(value, SubParams(position));
        } else {
            known |= ApplyRendition(value, rest);
        }
    }
    if (known) SetBufferAttribute(Parser.CurrentAttribute);
}

void SetCharacterProtection() {
    if (Param(1) > kUnprotect) return;
    Parser.CurrentAttribute.Second.Set(SecondFlag::Protected, Param(1) == kProtect);
    SetBufferAttribute(Parser.CurrentAttribute);
}

void SetForegroundColor(int index) {
    SetForeground(index);
    SetBufferAttribute(Parser.CurrentAttribute);
}

void ResetRendition() {
    Parser.CurrentAttribute = DefaultAttribute;
    Parser.GlyphRunOn = false;
    SetBufferAttribute(DefaultAttribute);
}

}  // namespace velm
