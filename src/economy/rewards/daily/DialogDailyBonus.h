#pragma once

#include "core/ui/DialogBase.h"
#include "core/ui/lists/WidgetGridList.h"

namespace VeskGame {

class AdsItemBase;

class WidgetDailyBonusList : public WidgetGridList {};

/// Shows the next days of the calendar, and claims today's.
class DialogDailyBonus : public DialogBase {
public:
    DialogDailyBonus() : DialogBase(PanelId::Dialog_DailyBonus) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;
    void BackToPrevPanel() override;

private:
    void RefreshList(bool isResetPosition);
    void RefreshDraw();
    void OnBtnDrawClick();
    void AdsResultDailyReward(const AdsItemBase& ad);

    Ref<WidgetDailyBonusList> dailyBonusList;
    Ref<Object> goDrawBtn;
    Ref<Object> goDrawAdsBtn;
    /// Says when the next day opens, once today's bonus is all taken.
    Ref<Object> goTomorrow;
};

}  // namespace VeskGame
