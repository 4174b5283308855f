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

/// Tells the player at once that what they just did could not be written, so that nothing of it was kept. Callers
/// whose write was refused call this in place of their usual result.
void ShowNotSavedNotice();

}  // namespace VeskGame
