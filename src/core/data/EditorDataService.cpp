/*
 * Builds a path from the search folder and the database name, then connects there through
 * DataService; both fields have to be set before Init, since an empty name ends it early.
 */
#include "core/data/EditorDataService.h"

#include "core/data/DataService.h"
#include "runtime/base/Log.h"

namespace VeskGame {

void EditorDataService::Init() {
    if (DBName.empty()) {
        Log::Error("数据库名称未设定错误！");
        return;
    }
    mDBPath = SearchPath / (DBName + ".bytes");
    Log::Info("初始化数据库 {} {}", DBName, mDBPath.string());
    BreakDB(mDBPath);
    Log::Info("打开数据库 {} {}", DBName, static_cast<int>(OpenFlag));
    Conn = DataService::ConnDB(mDBPath, OpenFlag);
    Log::Info("数据库初始化完成 {}", DBName);
}

void EditorDataService::BreakDB(const Path& path) {
    DataService::IsValidDB(path);
}

}  // namespace VeskGame
