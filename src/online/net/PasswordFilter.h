#pragma once

#include <string>

/// Makes what a server sent fit for the log. It works on the bare text, since a reply may be cut off or malformed.
namespace VeskGame::PasswordFilter {

/// The account's password, which is then left out wherever a server repeats it.
void Remember(const std::string& password);
/// The text without the value of any "password" member, and without the remembered password.
std::string Apply(const std::string& text);
/// The text as the log should take it: as `Apply` gives it, and cut to what the log, with its escapes, holds in its
/// first few kilobytes, since a server may send anything.
std::string ForLog(const std::string& text);

}  // namespace VeskGame::PasswordFilter
