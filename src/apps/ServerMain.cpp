/*
 * Starts a game server on one database file and keeps the process alive until SIGINT or SIGTERM
 * arrives. Returning from the try block destroys the server before the process ends.
 */
#include <csignal>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "BuildSettings.h"
#include "standins/server/GameServer.h"

namespace {

using VeskGame::Path;

/// Beside the game's data folder, not in it: the server stands for another machine.
Path DefaultDatabaseFile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/ann the folder is then
    // /home/ann/.local/share/VeskGame/Server, and without HOME it lies under the working
    // directory.
    const Path folder = (data && *data ? Path(data) : Path(home ? home : ".") / ".local/share") / "VeskGame/Server";
    std::filesystem::create_directories(folder);
    return folder / "players.db";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        fmt::print(stderr, "usage: tovalin-server [DATABASE_FILE]\n");
        return EXIT_FAILURE;
    }
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        const Path databaseFile = argc == 2 ? Path(argv[1]) : DefaultDatabaseFile();
        const VeskGame::Server::GameServer server(VeskGame::BuildSettings::ServerBase, databaseFile);
        fmt::print(stderr, "Serving {} with the players of {}\n", server.BaseUrl(), databaseFile.string());
        int received = 0;
        // A signal that came while the server was starting is still pending, so this returns at
        // once.
        sigwait(&endings, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
