/*
 * Keeps a scene's background and its effect in step with the equipped skin, by running
 * `RefreshSkin` again whenever `WAREHOUSE_CHANGED` arrives.
 */
#include "economy/items/SkinnedSceneRoot.h"

#include "core/common/Hierarchy.h"
#include "core/events/MessageBus.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

void SkinnedSceneRoot::Fields(FieldList& fields) {
    background.Fields(fields);
    fields.Optional("goEfxDockNoRepeat", goEfxDockNoRepeat);
}

void SkinnedSceneRoot::OnBegin() {
    AddAction(AppActionId::WAREHOUSE_CHANGED, this, &SkinnedSceneRoot::OnSkinChanged);
}

void SkinnedSceneRoot::RefreshSkin() {
    if (const auto shown = background.Show()) {
        RefreshBgEfx(shown->hasEffect, shown->itemId);
    }
}

void SkinnedSceneRoot::RefreshBgEfx(bool isShown, const std::string& itemId) {
    if (!goEfxDockNoRepeat) {
        return;
    }
    // A tiled background only hides the dock and keeps the effect and its id. Going from whole A
    // to tiled B and back to A thus shows the first effect again without building it twice.
    if (isShown && itemId != CurrentBgEfxId) {
        if (CurrentBgEfxGo) {
            CurrentBgEfxGo->Destroy();
        }
        CurrentBgEfxId = itemId;
        CurrentBgEfxGo = AddPrefabToTarget(*goEfxDockNoRepeat, "SceneEfx/" + itemId);
    }
    goEfxDockNoRepeat->SetActive(isShown);
}

}  // namespace VeskGame
