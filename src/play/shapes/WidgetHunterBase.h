#pragma once

#include "core/ui/WidgetBase.h"
#include "play/shapes/WidgetPreyBase.h"

namespace VeskGame {

/// The role of a shape that can get hold of prey, and shows an effect while it has.
class WidgetHunterBase : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnTick() override { OnHunterUpdate(); }
    void Refresh() override { RefresEfx(); }

    void Setup() { Refresh(); }
    virtual void ResetPrey();
    void SetIsGotPrey(bool isGot);

    Ref<WidgetPreyBase> GotPrey;
    bool IsGotPrey = false;

protected:
    virtual void OnHunterUpdate() {}
    virtual void RefresEfx();

private:
    Ref<Object> goHunterEfx;
};

}  // namespace VeskGame
