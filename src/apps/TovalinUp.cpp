#include "core/app/GameInfo.h"

int main() {
    using namespace VeskGame;
    Application application(GameInfo());
    return application.RunInWindow();
}
