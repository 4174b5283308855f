#pragma once

#include <optional>
#include <string>

#include "runtime/scene/Object.h"

namespace VeskGame {

class Skeleton;
struct Message;

/// Plays the meteorite shower, and has the fish react to a fall.
class BattleEfx : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    void CloseMeteorite();
    /// The path of the shower's template, if that difficulty has one.
    static std::optional<std::string> LoadMeteorite(int difficulty);

    Ref<Object> CurrMeteorite;

private:
    void OnEditorModeChanged();
    void OnLevelChanged();
    void OnPlayFailWait(const Message& message);
    void OnPlayMeteorite(const Message& message);
    void PlayFish(const char* animation);

    Ref<Object> goMeteoriteDock;
    Ref<Object> goFishRoot;
    Ref<Skeleton> fishSkeleton;
};

}  // namespace VeskGame
