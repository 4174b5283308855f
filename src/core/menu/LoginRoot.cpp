/*
 * Shows the launch picture from creation until Steup, which refreshes the skin before it hides the
 * picture.
 */
#include "core/menu/LoginRoot.h"

#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(LoginRoot);

void LoginRoot::Fields(FieldList& fields) {
    SkinnedSceneRoot::Fields(fields);
    fields.Optional("goLaunchBg", goLaunchBg);
}

void LoginRoot::OnCreate() {
    SetActive(goLaunchBg, true);
    SetActive(goEfxDockNoRepeat, false);
    // Either sprite may be missing, so each is tested before its owner is hidden.
    for (const Ref<Sprite>& sprite : {background.bgSpriteRepeat, background.bgSpriteNoRepeat}) {
        if (sprite) {
            sprite->Owner().SetActive(false);
        }
    }
}

void LoginRoot::Steup() {
    RefreshSkin();
    SetActive(goLaunchBg, false);
}

}  // namespace VeskGame
