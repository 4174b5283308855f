#pragma once

#include "core/ui/WidgetBase.h"
#include "play/shapes/WidgetPreyBase.h"

namespace VeskGame {

/// The role of a shape that can get hold of prey, and shows an effect while it has.
class WidgetHunterBase : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override;
    void Refresh() override { RefresEfx(); }

    void Setup() { Refresh(); }
    virtual void ResetPrey();
    void SetIsGotPrey(bool isGot);

    Ref<WidgetPreyBase> GotPrey;
    bool IsGotPrey = false;

protected:
    /// From a pass to the next try the hunter keeps what it holds and shows, whatever its shape touches or leaves:
    /// taking the pieces out of the physics at the pass is no letting go.
    bool IsSettled() const { return isSettled; }

    virtual void OnHunterUpdate() {}
    virtual void RefresEfx();

private:
    void OnPlaySucc() { isSettled = true; }
    void OnLevelChanged() { isSettled = false; }

    Ref<Object> goHunterEfx;
    bool isSettled = false;
};

}  // namespace VeskGame
