#pragma once

#include <functional>
#include <memory>

namespace VeskGame {

/// The span of one run of the application. All state made by `AppLocal` ends with it, the newest first.
class AppScope {
public:
    AppScope() = default;
    AppScope(const AppScope&) = delete;
    AppScope& operator=(const AppScope&) = delete;
    ~AppScope();

    static void AtEnd(std::function<void()> action);
};

/// The one `T` of the running application, made on first use. This stands in for every mutable global, so that a
/// process can quit the game and start it afresh.
template <class T>
T& AppLocal() {
    static T* current = nullptr;
    if (!current) {
        auto made = std::make_shared<T>();
        current = made.get();
        AppScope::AtEnd([made = std::move(made)]() mutable {
            made.reset();
            current = nullptr;
        });
    }
    return *current;
}

}  // namespace VeskGame
