#pragma once

#include <gmock/gmock.h>

#include "support/Harness.h"

namespace VeskGame {

/// The fixture of a test that starts the game itself. An error in the log that the test did not expect fails it.
class Game : public testing::Test, public Harness {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(problems, testing::IsEmpty());
    }
};

/// The fixture of a test of the runtime, or of a widget that needs no more.
class EmptyScene : public Game {
protected:
    void SetUp() override { BootEmpty(); }
};

}  // namespace VeskGame
