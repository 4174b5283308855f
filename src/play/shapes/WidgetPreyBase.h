#pragma once

#include <vector>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

struct Message;

/// The role of a shape that never moves and is only overlapped, and that hunters look out for.
class WidgetPreyBase : public WidgetBase {
public:
    void Setup();
    virtual void SetupCap();
};

/// Prey that hurts whoever touches it.
class WidgetPreySpike : public WidgetPreyBase {};

/// Prey that a dropped shape must hold for the level to pass. It shows whether it is held, and flashes when a try
/// fails for want of a holder.
class WidgetPreyTarget : public WidgetPreyBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    /// Lets go of the hunters that have gone.
    void OnTick() override;

    /// A hunter tells when it starts and stops holding this target.
    void SetHeldBy(const Component& hunter, bool isHolding);
    bool IsHeld() const { return !holders.empty(); }

private:
    void RefreshHeld();
    void ShowEmpty(bool isShown);
    void OnPlayFailWait(const Message& message);
    void OnLevelChanged();

    /// Shown while a hunter holds the target.
    std::vector<Ref<Object>> heldEfx;
    /// Shown from a failure for want of a holder to the next try.
    std::vector<Ref<Object>> emptyEfx;
    std::vector<Ref<const Component>> holders;
};

}  // namespace VeskGame
