#pragma once

#include <optional>

#include "runtime/scene/Component.h"
#include "runtime/system/SoundName.h"

namespace VeskGame {

/// Plays a sound each time its object becomes active. An object that is hidden again in time stays silent.
class Sound : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override;
    void OnLateTick() override;

private:
    SoundName group;
    float delay = 0;
    float volume = 1;
    std::optional<float> secondsLeft;
};

}  // namespace VeskGame
