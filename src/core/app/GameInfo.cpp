/*
 * Describes the game to the application that runs it.
 */
#include "core/app/GameInfo.h"

#include "BuildSettings.h"
#include "core/common/GlobalConsts.h"

namespace VeskGame {

AppInfo GameInfo() {
    return {
        .title = "Tovalin Up",
        .organisation = "VeskGame",
        .name = "TovalinUp",
        .packageId = "com.veskgame.tovalinup",
        .version = BuildSettings::Version,
        .iconImage = "Title/icon",
        .firstScene = GlobalConsts::Scene_Main,
    };
}

// Starts from the game's description, so the package id, version, icon and first scene stay
// shared. Only the title and name differ: "Tovalin Up Editor" and "TovalinUpEditor".
AppInfo EditorInfo() {
    AppInfo info = GameInfo();
    info.title += " Editor";
    info.name += "Editor";
    return info;
}

}  // namespace VeskGame
