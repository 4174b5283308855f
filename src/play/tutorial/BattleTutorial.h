#pragma once

#include <string>

#include "runtime/scene/Object.h"

namespace VeskGame {

/// The hand that shows where to drop each shape of the very first level.
class BattleTutorial : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void OnLevelChanged();
    void OnTutorialNext() { NextTutorial(); }
    void StartTutorial();
    void NextTutorial();
    void PlayTutorial();
    void DetectDone();
    void CloseTutorial();
    /// The resource path of a level's animation; empty when it has none.
    static std::string LoadAnimation(int level);

    Ref<Object> goDock;
    Ref<Object> CurrTutorial;
    bool IsTutorialEnable = false;
};

}  // namespace VeskGame
