/*
 * Ties a uniquely named folder under the system's temporary directory to the life of an object.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "runtime/base/Files.h"

namespace VeskGame {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() : path(Make()) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // The error code keeps a failed removal from throwing, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const Path path;

private:
    static Path Make() {
        std::string name = std::filesystem::temp_directory_path() / "tovalin-XXXXXX";
        // mkdtemp fills in the six X in place, so the name then holds the real path.
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        return name;
    }
};

}  // namespace VeskGame
