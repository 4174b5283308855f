#pragma once

#include <string>
#include <string_view>

#include "runtime/base/Callback.h"

namespace VeskGame {

/// Whether it is an http or https address with a host, and free of blanks and control characters.
bool IsWebAddress(std::string_view url);

/// Hands a web or mailto address to the system's browser or mail program. Any other is logged and refused.
bool OpenUrl(const std::string& url);
/// `OpenUrl` for an address that a server supplied, which has to be a web address.
bool OpenWebUrl(const std::string& url);

/// Gives accepted addresses to `opener` in place of the system, until the application ends.
void SetUrlOpener(Callback<const std::string&> opener);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace VeskGame
