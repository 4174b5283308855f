#include "core/app/GameInfo.h"
#include "editor/levels/EditorOptions.h"
#include "standins/StandIns.h"

int main() {
    using namespace VeskGame;
    AppInfo info = GameInfo();
    info.title += " Editor";
    info.name += "Editor";
    Application application(info);
    ProvideStandIns();
    EditorOptions::Current() = {.levelsFolder = TOVALIN_LEVELS_FOLDER, .isOpenedAtStart = true};
    return application.RunInWindow();
}
