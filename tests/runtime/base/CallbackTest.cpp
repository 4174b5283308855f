/*
 * Handles and bound callbacks are checked against the end of the object they refer to, callbacks
 * against being cleared from within, and application state against a second run. Counter serves as
 * the tracked target and as the state kept per application.
 */
#include <gtest/gtest.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Callback.h"

namespace VeskGame {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Lifetime, AHandleAndItsCallbacksEndWithTheTarget) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> handle = counter.get();
    int lambdaCalls = 0;
    Event<int> event;
    event.Add(Bind(counter.get(), &Counter::Add));
    event.Add(Bind(counter.get(), [&] { ++lambdaCalls; }));

    event(5);
    EXPECT_EQ(handle->total, 5);

    counter.reset();
    // Neither callback may run now: the first would write to a destroyed Counter, and the second
    // would raise lambdaCalls to 2.
    event(5);
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, std::logic_error);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(Lifetime, ACallbackMayClearItselfWhileItRuns) {
    Callback<> callback;
    std::string seen;
    // The string and the references live in the callable, so it must outlast the assignment of
    // nullptr, or the next line would read freed memory. A hundred characters are too many for the
    // string's own small buffer.
    callback = [&, captured = std::string(100, 'x')] {
        callback = nullptr;
        seen = captured;
    };
    callback();
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_FALSE(callback);
}

TEST(Lifetime, ApplicationStateStartsAfreshWithEachRun) {
    for (int run = 0; run < 2; ++run) {
        const AppScope scope;
        AppLocal<Counter>().Add(1);
        AppLocal<Counter>().Add(1);
        EXPECT_EQ(AppLocal<Counter>().total, 2);
    }
}

}  // namespace
}  // namespace VeskGame
