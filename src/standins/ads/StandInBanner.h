#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

/// The strip of tips in the banner's place. It stays out of the level editor, which needs the whole screen.
class StandInBanner : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override { OnLateTick(); }
    void OnLateTick() override;

private:
    Ref<Object> strip;
};

}  // namespace VeskGame
