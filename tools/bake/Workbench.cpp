/*
 * Makes a temporary folder with a name of its own, and runs programs directly, without a shell, so
 * no word needs quoting. Both output streams go to a file in that folder, which is read once the
 * program has ended; unlike a pipe, it cannot fill up and block the program. Each run overwrites
 * that file, so runs on the same object must follow one another.
 */
#include "bake/Workbench.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/base/Strings.h"

namespace VeskGame::Bake {

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "tovalin-bake-XXXXXX";
    // mkdtemp writes the name it chose over the Xs, so the pattern is the real path only after
    // this call.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    folder = pattern;
}

Workbench::~Workbench() {
    // With an error code remove_all reports trouble without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // posix_spawnp wants pointers to writable text, hence the command taken by value. It must not
    // change while these pointers are in use.
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const Path log = File("printed.txt");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // A program that asks for input finds the end of the file at once and does not wait for the
    // terminal.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in this order. Copied before the log was opened, the error stream would
    // still go to the old output.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns the error number and does not report through errno.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
    }

    int status = 0;
    // A status of 0 means that the program ended by itself with exit code 0; a signal also makes
    // it nonzero.
    const bool hasSucceeded = waitpid(process, &status, 0) == process && status == 0;
    std::string printed(Trim(Files::Read(log).value_or("")));
    if (!hasSucceeded) {
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed));
    }
    return printed;
}

}  // namespace VeskGame::Bake
