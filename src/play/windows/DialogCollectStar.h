#pragma once

#include <vector>

#include "core/ui/DialogBase.h"

namespace VeskGame {

class AdsItemBase;

/// Offers all three stars of a level for a rewarded ad, on the way to the win window.
class DialogCollectStar : public DialogBase {
public:
    DialogCollectStar() : DialogBase(PanelId::Dialog_CollectStar) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnBtnWatchAdClick();
    void AdsResult(const AdsItemBase& ad);
    void GoOn();

    std::vector<Ref<Object>> starCollectList;
    Ref<Object> goWatchAdBtn;
    Ref<Object> goSkipBtn;
};

}  // namespace VeskGame
