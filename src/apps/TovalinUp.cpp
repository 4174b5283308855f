/*
 * Runs the game in a window and returns its result.
 */
#include "core/app/GameInfo.h"
#include "standins/StandIns.h"

int main() {
    using namespace VeskGame;
    Application application(GameInfo());
    ProvideStandIns();
    return application.RunInWindow();
}
