#pragma once

#include "runtime/base/Callback.h"
#include "runtime/ui/ProgressBar.h"
#include "standins/ads/TipDeck.h"

namespace VeskGame {

/// A full-screen tip in the place of an ad. It takes every press until it is closed, while the game runs on behind it.
class StandInAdCard : public Component {
public:
    static constexpr float RewardSeconds = 3;

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override;

    /// A card with `onRewarded` offers to go on only once it has been watched for `RewardSeconds`.
    void Open(size_t tipNumber, Callback<> onRewarded, Callback<> onClosed);

private:
    void Refresh();
    void Close();

    Ref<TipDeck> tips;
    Ref<Object> closeButton;
    Ref<Object> continueButton;
    Ref<Object> waiting;
    Ref<ProgressBar> progress;

    float watched = 0;
    Callback<> pendingReward;
    Callback<> closed;
};

}  // namespace VeskGame
