/*
 * Sorts addresses by scheme before one leaves the game. Both ways of opening test the address and
 * pass the verdict to one function, which logs it and hands an accepted address to the
 * application's opener, or to SDL when none is set.
 */
#include "runtime/system/Browser.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

struct Browser {
    Callback<const std::string&> opener;
};

bool HasScheme(std::string_view url, std::string_view scheme) {
    const bool isPlain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return isPlain && url.size() > scheme.size() && EqualsIgnoringCase(url.substr(0, scheme.size()), scheme) &&
           url[scheme.size()] != '/';
}

// With an opener set the answer is true whatever the opener does.
bool OpenIf(bool isAllowed, const std::string& url) {
    if (!isAllowed) {
        Log::Warning("refused to open the address {:?}", url);
        return false;
    }
    Log::Info("opening {}", url);
    if (const auto& opener = AppLocal<Browser>().opener) {
        opener(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

bool OpenUrl(const std::string& url) {
    return OpenIf(IsWebAddress(url) || HasScheme(url, "mailto:"), url);
}

bool OpenWebUrl(const std::string& url) {
    return OpenIf(IsWebAddress(url), url);
}

void SetUrlOpener(Callback<const std::string&> opener) {
    AppLocal<Browser>().opener = std::move(opener);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes of 0x80 and above skip the locale-dependent isalnum; "é" in UTF-8 becomes
        // "%C3%A9".
        const bool isUnreserved = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        escaped += isUnreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace VeskGame
