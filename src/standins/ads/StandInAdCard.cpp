/*
 * Counts the unscaled seconds that a card has been open and shows them as progress until its
 * reward is due. Open hands over the two callbacks, each tick adds time and refreshes the buttons,
 * and both buttons lead to Close.
 */
#include "standins/ads/StandInAdCard.h"

#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(StandInAdCard);

void StandInAdCard::Fields(FieldList& fields) {
    fields.Add("tips", tips);
    fields.Add("closeButton", closeButton);
    fields.Add("continueButton", continueButton);
    fields.Add("waiting", waiting);
    fields.Add("progress", progress);
}

void StandInAdCard::OnBegin() {
    OnClick(closeButton, this, &StandInAdCard::Close);
    OnClick(continueButton, this, &StandInAdCard::Close);
}

void StandInAdCard::Open(size_t tipNumber, Callback<> onRewarded, Callback<> onClosed) {
    tips->TurnTo(tipNumber);
    pendingReward = std::move(onRewarded);
    closed = std::move(onClosed);
    Refresh();
}

void StandInAdCard::OnTick() {
    watched += Time::UnscaledDelta();
    if (watched >= RewardSeconds) {
        // Emptied as it is called, so the reward is granted once although later ticks come here
        // too.
        std::exchange(pendingReward, nullptr)();
    }
    Refresh();
}

void StandInAdCard::Refresh() {
    progress->SetValue(watched / RewardSeconds);
    // Without a reward to wait for, the continue button shows at once.
    waiting->SetActive(static_cast<bool>(pendingReward));
    continueButton->SetActive(!pendingReward);
}

void StandInAdCard::Close() {
    Owner().Destroy();
    closed();
}

}  // namespace VeskGame
