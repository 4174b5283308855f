/*
 * Holds one row of the build configuration table in memory and tells the SQL layer how its members
 * map to columns. `Columns` is the only link between the two, so a member takes part in loading
 * and storing only when it is listed there. The platform helpers and `ToString` read the same
 * members and keep no state of their own.
 */
#pragma once

#include <string>

#include <fmt/format.h>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One configuration of the automated build.
struct BuildROTableInfo {
    // The primary key of the table, so two configurations cannot share a name.
    std::string Name;
    std::string AppName;
    /// 0 is Android and 1 is iOS, unlike the platforms of `GlobalConsts`.
    int TargetPlatform = 0;
    std::string OutputFile;
    std::string Folder;
    int Valid = 0;
    std::string Icon;
    std::string PackageName;
    std::string Version;
    int VersionCode = 0;
    std::string PackTimes;
    std::string Prefix;
    std::string PrefixDate;
    std::string DcAppID;
    std::string ChannelId;
    std::string ChannelName;
    std::string ReplaceMetaKey;
    std::string ReplaceMetaValue;
    std::string ReplaceKey1;
    std::string ReplaceValue1;
    std::string ReplaceKey2;
    std::string ReplaceValue2;
    std::string ReplaceKey3;
    std::string ReplaceValue3;
    std::string LaunchActivity;
    std::string RenamePath1;
    std::string RenameFrom1;
    std::string RenameTo1;
    std::string Delete1;
    std::string RenamePath2;
    std::string RenameFrom2;
    std::string RenameTo2;
    std::string Delete2;
    std::string RenamePath3;
    std::string RenameFrom3;
    std::string RenameTo3;
    std::string Delete3;

    // Not stored.
    bool SelectBuild = false;
    // Like the flag above, this and the next are absent from `Columns`, so they start false in
    // each new object and a stored row never sets them.
    bool ProfilerBuild = false;
    bool IsApkBuild = false;

    // Both helpers compare with one exact number, so a row with 2 is neither Android nor iOS. A
    // row left at its default of 0 counts as Android.
    bool IsAndroid() const { return TargetPlatform == 0; }
    bool IsIOS() const { return TargetPlatform == 1; }

    // For logs: the platform appears as its stored number, so an iOS configuration prints
    // `TargetPlatform=1`.
    std::string ToString() const {
        return fmt::format("[BuildROTableInfo: Name={}, AppName={}, TargetPlatform={}]", Name, AppName, TargetPlatform);
    }

    // Each entry pairs a column name with the member of the same spelling. A new stored member
    // needs both its declaration and an entry here, and renaming a string here changes the column
    // that is looked for in the database.
    Sql::Row Columns() {
        return {"BuildROTableInfo",
                {{"Name", Name, Sql::Key::Primary},
                 {"AppName", AppName},
                 {"TargetPlatform", TargetPlatform},
                 {"OutputFile", OutputFile},
                 {"Folder", Folder},
                 {"Valid", Valid},
                 {"Icon", Icon},
                 {"PackageName", PackageName},
                 {"Version", Version},
                 {"VersionCode", VersionCode},
                 {"PackTimes", PackTimes},
                 {"Prefix", Prefix},
                 {"PrefixDate", PrefixDate},
                 {"DcAppID", DcAppID},
                 {"ChannelId", ChannelId},
                 {"ChannelName", ChannelName},
                 {"ReplaceMetaKey", ReplaceMetaKey},
                 {"ReplaceMetaValue", ReplaceMetaValue},
                 {"ReplaceKey1", ReplaceKey1},
                 {"ReplaceValue1", ReplaceValue1},
                 {"ReplaceKey2", ReplaceKey2},
                 {"ReplaceValue2", ReplaceValue2},
                 {"ReplaceKey3", ReplaceKey3},
                 {"ReplaceValue3", ReplaceValue3},
                 {"LaunchActivity", LaunchActivity},
                 {"RenamePath1", RenamePath1},
                 {"RenameFrom1", RenameFrom1},
                 {"RenameTo1", RenameTo1},
                 {"Delete1", Delete1},
                 {"RenamePath2", RenamePath2},
                 {"RenameFrom2", RenameFrom2},
                 {"RenameTo2", RenameTo2},
                 {"Delete2", Delete2},
                 {"RenamePath3", RenamePath3},
                 {"RenameFrom3", RenameFrom3},
                 {"RenameTo3", RenameTo3},
                 {"Delete3", Delete3}}};
    }
};

}  // namespace VeskGame
