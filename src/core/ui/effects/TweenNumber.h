#pragma once

#include "core/ui/effects/TweenValue.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

/// Counts a label from one whole number to another.
class TweenNumber : public TweenValue {
public:
    /// A count that is under way takes the new numbers and goes on from its present factor.
    static TweenNumber& Begin(Label& label, float source, float target, bool isThousand, bool playsSound,
                              float duration);

    /// Shared by all counts: what the latest one asked for, until one finishes.
    static bool& isPlaySound();

    void Fields(FieldList& fields) override;
    void OnUpdate(float factor, bool finished) override;

    Ref<Label> targetLabel;
    bool IsThousand = false;
};

}  // namespace VeskGame
