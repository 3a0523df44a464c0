// The parameters of a login to a remote host, and their text form in a connection string.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velm {

// The first byte of a connection string whose rest is the text of a RemoteHostSettings.
inline constexpr char kSshLetter = 's';
// The first byte of a connection string that is accepted and stands for no connection.
inline constexpr char kReservedLetter = 't';

// Text in the ANSI code page, of bounded length.
class TextField {
public:
    static constexpr std::size_t kMaxLength = 260;

    // Longer text is cut, never inside a double-byte character.
    void Set(std::string_view text);
    const char* Text() const { return bytes_.data(); }

    bool operator==(const TextField&) const = default;

private:
    std::array<char, kMaxLength + 1> bytes_{};
};

struct RemoteHostSettings {
    static constexpr char kSeparator = '\a';

    TextField Host;
    std::int32_t Port = 22;
    TextField User;
    TextField Password;

    // Overwrites every field; a missing one becomes empty, or 0. The password is all that follows
    // the third separator.
    void FromText(std::string_view text);
    // Holds the password in clear.
    std::string ToText() const;

    bool operator==(const RemoteHostSettings&) const = default;
};

}  // namespace velm
