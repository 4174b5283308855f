#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/base/Callback.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// Tells the player, once in a run, that a damaged save was set aside or that the disk refused a write. It waits for a
/// window that stays, because a change of window would close the dialog unread.
class SaveNotices : public Component {
public:
    void OnTick() override;
    /// The player has just been told of a refused write, so that telling them again later would repeat it.
    void NoteRefusalTold() { isRefusalTold = true; }

private:
    bool isRefusalTold = false;
    bool isStartOver = false;
};

/// Tells the player at once that what they just did could not be written, so that nothing of it was kept, and runs
/// `onClosed` once they have read it. Callers whose write was refused call this in place of their usual result.
void ShowNotSavedNotice(Callback<> onClosed = {});

/// The words of the notice of that key. Where both saves went back to a moment, made at `copyMade` seconds since 1970,
/// they name its day, and say that what was paid for with money since was kept.
std::string SaveNoticeText(const std::string& key, std::optional<std::int64_t> copyMade);

}  // namespace VeskGame
