/*
 * Describes the screenshot program on top of the game's own `AppInfo`, and loads its texts when
 * the scene's component is created.
 */
#include "editor/tools/CaptureTool.h"

#include "core/app/GameInfo.h"
#include "core/services/ToolLang.h"
#include "editor/tools/ToolDBMgr.h"
#include "runtime/base/FatalError.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

AppInfo CaptureToolInfo() {
    AppInfo info = GameInfo();
    info.title += " Screenshots";
    info.name += "Screenshots";
    info.firstScene = "Scene_Screenshot";
    return info;
}

REGISTER_COMPONENT(CaptureTool);

void CaptureTool::OnCreate() {
    CaptureDBMgr& databases = CaptureDBMgr::Instance();
    // Must run before `Conn` is read; without a connection the program stops here instead of
    // dereferencing nothing.
    databases.Setup();
    if (!databases.RODB().Conn) {
        throw FatalError("the screenshot tool's texts are missing");
    }
    ToolLang::Instance().Setup(*databases.RODB().Conn);
}

}  // namespace VeskGame
