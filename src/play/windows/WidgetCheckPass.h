#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Label;
class TweenRotation;
class WidgetTimer;

/// The count-down after the last drop, which passes or fails the level. It runs on its own object's timer.
class WidgetCheckPass : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

    using WidgetBase::Show;
    void Show(float duration);
    void Reset();

    /// The whole seconds left that were shown last; 0 when idle.
    int PrevSec = 0;

private:
    void RunCheckTimer(float duration);
    void Verify();
    void PlayMeteorite();
    void OnTimeChanged(const WidgetTimer& timer);
    void OnTimeOut();

    Ref<Label> labelSec;
    Ref<TweenRotation> clockTween;
};

}  // namespace VeskGame
