#pragma once

#include <string>

#include "core/app/ToolSingleton.h"
#include "core/data/EditorDataService.h"
#include "editor/tools/ToolDatabases.h"
#include "runtime/base/Log.h"

namespace VeskGame {

/// The base of a manager that reads the shipped database of one tool.
template <class T>
class ToolDBMgr : public ToolSingleton<T> {
public:
    ToolDBMgr(const char* folder, const char* name) : RODBName(name), folder(folder) {}

    void Setup() override {
        Log::Info("加载数据库处理模块");
        mRODB.SearchPath = Files::AssetFolder() / folder;
        mRODB.DBName = RODBName;
        mRODB.OpenFlag = Sql::OpenFlags::ReadOnly;
        mRODB.Init();
    }

    EditorDataService& RODB() { return mRODB; }

    std::string RODBName;

private:
    Path folder;
    EditorDataService mRODB;
};

/// The screenshot tool's own copy of the texts.
class CaptureDBMgr : public ToolDBMgr<CaptureDBMgr> {
public:
    CaptureDBMgr() : ToolDBMgr(ToolDatabases::ScreenshotFolder, ToolDatabases::ScreenshotName) {}
};

/// The configuration of the automated builds.
class BuildDBMgr : public ToolDBMgr<BuildDBMgr> {
public:
    BuildDBMgr() : ToolDBMgr(ToolDatabases::BuildFolder, ToolDatabases::BuildName) {}
};

}  // namespace VeskGame
