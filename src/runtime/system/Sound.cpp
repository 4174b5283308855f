/*
 * Counts the delay down in unscaled time after activation, and plays the group once when it runs
 * out.
 */
#include "runtime/system/Sound.h"

#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

REGISTER_COMPONENT(Sound);

void Sound::Fields(FieldList& fields) {
    fields.Add("group", group);
    fields.Add("delay", delay);
    fields.Add("volume", volume);
}

void Sound::OnActivate() {
    // Activating again restarts the count. A delay of 0 still waits for a late tick.
    secondsLeft = delay;
}

void Sound::OnLateTick() {
    if (!secondsLeft) {
        return;
    }
    *secondsLeft -= Time::UnscaledDelta();
    if (*secondsLeft <= 0) {
        secondsLeft.reset();
        Audio::Play(group.name, volume);
    }
}

}  // namespace VeskGame
