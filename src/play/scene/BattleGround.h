#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

/// The trigger beneath the play field, which announces the first dropped shape that reaches it.
class BattleGround : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsChecking = false;

private:
    void OnEditorModeChanged();
    void OnLevelChanged() { IsChecking = true; }
    void OnLevelRestart() { IsChecking = true; }
    void OnPlayFailWait() { IsChecking = false; }
    void OnPlaySucc() { IsChecking = false; }

    Ref<Object> groundRoot;
};

}  // namespace VeskGame
