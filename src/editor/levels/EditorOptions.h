#pragma once

#include "runtime/base/AppLocal.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// What the program that hosts the editor says about it, before the game starts.
struct EditorOptions {
    static EditorOptions& Current() { return AppLocal<EditorOptions>(); }

    /// The chapter folders to edit. Without one the editor keeps its levels in the data folder.
    Path levelsFolder;
    bool isOpenedAtStart = false;
};

}  // namespace VeskGame
