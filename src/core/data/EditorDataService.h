#pragma once

#include <memory>
#include <string>

#include "core/data/sql/Connection.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// The database of a developer tool: a plain file without template, passphrase or upgrade.
class EditorDataService {
public:
    /// Opens "<SearchPath>/<DBName>.bytes". A failure is logged and leaves `Conn` null.
    void Init();
    const Path& DBPath() const { return mDBPath; }

    std::unique_ptr<Sql::Connection> Conn;
    Path SearchPath;
    std::string DBName;
    Sql::OpenFlags OpenFlag = Sql::OpenFlags::ReadWriteCreate;

private:
    static void BreakDB(const Path& path);

    Path mDBPath;
};

}  // namespace VeskGame
