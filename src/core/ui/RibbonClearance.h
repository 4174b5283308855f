#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

/// Marks the title ribbon of a window or a dialog, which a dialog shown in front of it leaves in sight.
class TitleRibbon : public Component {};

/// Lowers a dialog's card, as far as it must, so that the card's ribbon lies below every ribbon of the panels behind
/// it, which would otherwise show through the veil as a second title over or under its own.
class RibbonClearance : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnLayout() override;

private:
    /// The card's own ribbon, in the card's space at its full size, wherever its pop-in tween is.
    Rect OwnRibbon() const;
    bool IsBehind(const Object& other) const;

    Ref<Object> ribbon;
    /// How far the card is below where it would be, which is given back before each placing.
    float lowered = 0;
};

}  // namespace VeskGame
