#include "runtime/base/AppLocal.h"

#include <vector>

namespace VeskGame {
namespace {

std::vector<std::function<void()>>& Endings() {
    static std::vector<std::function<void()>> endings;
    return endings;
}

}  // namespace

AppScope::~AppScope() {
    // An ending may itself make new state, by logging for instance, which then ends in its turn.
    while (!Endings().empty()) {
        auto ending = std::move(Endings().back());
        Endings().pop_back();
        ending();
    }
}

void AppScope::AtEnd(std::function<void()> action) {
    Endings().push_back(std::move(action));
}

}  // namespace VeskGame
