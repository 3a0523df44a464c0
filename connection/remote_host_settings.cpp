#include "connection/remote_host_settings.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace velm {
namespace {

// A trail byte can look like a lead byte, so characters are counted off from the start.
std::size_t LengthThatFits(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t length = 0;
    while (true) {
        const std::size_t next = length + (IsDBCSLeadByte(text[length]) ? 2 : 1);
        if (next > limit) return length;
        length = next;
    }
}

// Removes the first field and its separator from `text`.
std::string_view TakeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(RemoteHostSettings::kSeparator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

// A negative port is written unsigned, so the whole unsigned range has to read back.
std::int32_t ParsePort(std::string_view field) {
    const long long number = std::strtoll(std::string(field).c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(number, INT32_MIN, UINT32_MAX));
}

}  // namespace

void TextField::Set(std::string_view text) {
    const std::size_t length = text.copy(bytes_.data(), LengthThatFits(text, kMaxLength));
    std::fill(bytes_.begin() + length, bytes_.end(), '\0');
}

void RemoteHostSettings::FromText(std::string_view text) {
    Host.Set(TakeField(text));
    Port = ParsePort(TakeField(text));
    User.Set(TakeField(text));
    Password.Set(text);
}

std::string RemoteHostSettings::ToText() const {
    const std::string port = std::to_string(static_cast<std::uint32_t>(Port));
    return Host.Text() + (kSeparator + port + kSeparator) + User.Text() + kSeparator +
           Password.Text();
}

}  // namespace velm
