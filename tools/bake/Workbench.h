#pragma once

#include <string>
#include <vector>

#include "runtime/base/Files.h"

namespace VeskGame::Bake {

/// A temporary folder for the files that pass between the system's tools. It is removed with the object.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    Path File(const std::string& name) const { return folder / name; }
    /// Runs a program with exactly these arguments and gives what it printed. Throws when it fails.
    std::string Run(std::vector<std::string> command) const;

private:
    Path folder;
};

}  // namespace VeskGame::Bake
