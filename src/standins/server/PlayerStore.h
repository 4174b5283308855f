#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/sql/Connection.h"
#include "standins/server/Player.h"

namespace VeskGame::Server {

/// The server's accounts, in a database file that holds no password. Every failure of the file throws `Sql::Error`.
class PlayerStore {
public:
    struct Credentials {
        int accountId = 0;
        std::string password;
    };

    explicit PlayerStore(const Path& file);

    Credentials SignUp();
    /// None unless the account exists and the password is its own.
    std::optional<Player> LogIn(const Credentials& credentials);
    void Save(const Player& player);
    /// Everyone who has uploaded, the best first: by stars, then levels passed, then charm, then seniority.
    std::vector<Player> Ranked();

private:
    Sql::Connection database;
};

}  // namespace VeskGame::Server
