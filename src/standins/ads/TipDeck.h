#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// Shows one child of its object at a time.
class TipDeck : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override { TurnTo(0); }
    void OnTick() override;

    /// Past the last child it starts again with the first.
    void TurnTo(size_t number);

private:
    /// How long a child stays before the next one comes by itself; for good when 0.
    float seconds = 0;
    float shownFor = 0;
    size_t current = 0;
};

}  // namespace VeskGame
