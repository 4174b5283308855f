#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// Tells the player that a damaged save was set aside. It waits for the menu or the first level, because the change of
/// window on the way there would close the dialog unread.
class DamagedSaveNotice : public Component {
public:
    void OnTick() override;
};

}  // namespace VeskGame
