/*
 * Builds the editor's application and sets its level options before RunInWindow takes control
 * until the end.
 */
#include "core/app/GameInfo.h"
#include "editor/levels/EditorOptions.h"
#include "standins/StandIns.h"

int main() {
    using namespace VeskGame;
    Application application(EditorInfo());
    ProvideStandIns();
    EditorOptions::Current() = {.levelsFolder = TOVALIN_LEVELS_FOLDER, .isOpenedAtStart = true};
    return application.RunInWindow();
}
