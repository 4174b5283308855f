/*
 * Turns changes of a component's state into its callbacks. Enabling and destroying both end in
 * AnnounceLiveness, which compares the present liveness with the last one announced. Enabling a
 * component under a hidden object therefore calls nothing.
 */
#include "runtime/scene/Component.h"

#include "runtime/scene/Guarded.h"
#include "runtime/scene/Object.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

void Component::SetEnabled(bool enabled) {
    if (isEnabled != enabled) {
        isEnabled = enabled;
        Stage::Current().NoteChange();
        AnnounceLiveness();
    }
}

bool Component::IsLive() const {
    return isEnabled && !IsDoomed() && owner->IsActiveInHierarchy();
}

void Component::Destroy() {
    isDoomed = true;
    Stage::Current().NoteDoom();
    AnnounceLiveness();
}

bool Component::IsDoomed() const {
    return isDoomed || owner->IsDoomed();
}

void Component::Create() {
    if (!isCreated && !IsDoomed()) {
        isCreated = true;
        Guarded(*this, "OnCreate", [this] { OnCreate(); });
    }
}

void Component::AnnounceLiveness() {
    // Nothing is announced before creation, so OnActivate cannot precede OnCreate.
    if (!isCreated || wasLive == IsLive()) {
        return;
    }
    // Flipped before the callback, which may itself call SetEnabled.
    wasLive = !wasLive;
    if (wasLive) {
        Guarded(*this, "OnActivate", [this] { OnActivate(); });
    } else {
        Guarded(*this, "OnDeactivate", [this] { OnDeactivate(); });
    }
}

}  // namespace VeskGame
