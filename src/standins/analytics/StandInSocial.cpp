/*
 * Turns activation and app events into lines of text for `EventFile::Note`; initialising succeeds
 * at once and calls back before it returns.
 */
#include "standins/analytics/StandInSocial.h"

#include <fmt/format.h>

#include "standins/analytics/EventFile.h"

namespace VeskGame {

void StandInSocial::Initialise(Callback<> onDone) {
    // Set before the callback, so that code run from it already finds the service initialised.
    isInitialised = true;
    onDone();
}

void StandInSocial::ActivateApp() {
    EventFile::Note("social activated");
}

void StandInSocial::LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) {
    std::string event = fmt::format("social {} {}", name, valueToSum);
    for (const auto& [key, value] : parameters) {
        event += fmt::format(" {}={}", key, value);
    }
    EventFile::Note(event);
}

}  // namespace VeskGame
