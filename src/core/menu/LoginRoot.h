#pragma once

#include "economy/items/SkinnedSceneRoot.h"

namespace VeskGame {

/// The root of the main scene. It shows the launch picture until the menu is ready, and then the background.
class LoginRoot : public SkinnedSceneRoot {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void Steup() override;

private:
    Ref<Object> goLaunchBg;
};

}  // namespace VeskGame
