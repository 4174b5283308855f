/*
 * Makes writes to a table fail on demand, by putting an aborting trigger into whichever open save
 * databases hold that table.
 */
#include "support/RefusedWrites.h"

#include <fmt/format.h>

#include "core/data/DBManager.h"
#include "support/Harness.h"

namespace VeskGame {

void RefuseEvery(const std::string& operation, const std::string& table) {
    DBManager& databases = DBManager::Instance();
    for (Sql::Connection* save : {databases.ClientRWDB.Conn.get(), databases.ClientGateRWDB.Conn.get(),
                                  databases.ClientGatEditorDB.Conn.get()}) {
        if (save && DataService::IsTableExist(*save, table)) {
            // TEMP keeps the trigger in this connection and out of the file, so it ends when the
            // connection closes.
            MustWrite(save->Execute(fmt::format(
                "CREATE TEMP TRIGGER Refuse{0}{1} BEFORE {0} ON {1} BEGIN SELECT RAISE(ABORT, 'refused'); END",
                operation, table)));
        }
    }
}

}  // namespace VeskGame
