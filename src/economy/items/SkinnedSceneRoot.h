#pragma once

#include <string>

#include "economy/items/EquippedBackground.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

/// The base of a scene's root component that shows the equipped background with its effect, and follows a change.
class SkinnedSceneRoot : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    /// The proxy that owns the scene calls this once it has loaded.
    virtual void Steup() { RefreshSkin(); }
    void RefreshSkin();
    void RefreshBgEfx(bool isShown, const std::string& itemId);

    std::string CurrentBgEfxId;
    Ref<Object> CurrentBgEfxGo;

protected:
    EquippedBackground background;
    Ref<Object> goEfxDockNoRepeat;

private:
    void OnSkinChanged() { RefreshSkin(); }
};

}  // namespace VeskGame
