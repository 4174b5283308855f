#pragma once

#include "runtime/scene/Component.h"
#include "runtime/system/SoundName.h"

namespace VeskGame {

/// The looping tune of a scene. It starts when its object becomes active, and goes on until another takes over.
class Music : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override;

private:
    SoundName group;
};

}  // namespace VeskGame
