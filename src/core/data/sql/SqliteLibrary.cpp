/*
 * Holds the one shared instance; racing first calls wait for its construction.
 */
#include "core/data/sql/SqliteLibrary.h"

namespace VeskGame::Sql {

const SqliteLibrary& Sqlite() {
    static const SqliteLibrary sqlite;
    return sqlite;
}

}  // namespace VeskGame::Sql
