#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame::Server {

/// What the server keeps of one account.
struct Player {
    int Id = 0;
    std::string Salt;
    std::string PasswordHash;
    /// 1 once the player has uploaded.
    int IsRanked = 0;
    int Star = 0;
    int PassedLevel = 0;
    int Charm = 0;
    /// The latest upload, as a JSON object.
    std::string Profile;

    Sql::Row Columns() {
        return {"Player",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"Salt", Salt},
                 {"PasswordHash", PasswordHash},
                 {"IsRanked", IsRanked},
                 {"Star", Star},
                 {"PassedLevel", PassedLevel},
                 {"Charm", Charm},
                 {"Profile", Profile}}};
    }
};

}  // namespace VeskGame::Server
