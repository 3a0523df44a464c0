// A secret in a form that can be stored: protected for the current user, in hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velm {

std::optional<std::string> ProtectText(std::string_view secret);
// Nothing for a text that this user did not protect.
std::optional<std::string> UnprotectText(std::string_view digits);

}  // namespace velm
