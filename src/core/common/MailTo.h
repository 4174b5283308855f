#pragma once

#include <string>

#include "runtime/system/Browser.h"

namespace VeskGame {
inline namespace GlobalFunctions {

/// Opens the player's mail program on a new letter.
inline void MailTo(const std::string& address, const std::string& subject, const std::string& body) {
    OpenUrl("mailto:" + address + "?subject=" + EscapeUrl(subject) + "&body=" + EscapeUrl(body));
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
