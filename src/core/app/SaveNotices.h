#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// Tells the player, once in a run, that a damaged save was set aside or that the disk refused a write. It waits for a
/// window that stays, because a change of window would close the dialog unread.
class SaveNotices : public Component {
public:
    void OnTick() override;

private:
    bool isRefusalTold = false;
};

}  // namespace VeskGame
