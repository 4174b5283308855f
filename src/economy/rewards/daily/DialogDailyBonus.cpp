/*
 * Shows the calendar and offers its two ways to claim, by button and by rewarded ad. The rules and
 * the writing lie in `DailyBonusProxy`; the dialog calls it, then redraws the rows and the buttons
 * from a freshly read archive. That redraw also follows a claim that failed, so the view returns
 * to what is stored.
 */
#include "economy/rewards/daily/DialogDailyBonus.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/data/sql/Connection.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "economy/rewards/daily/WidgetDailyBonusItem.h"
#include "online/ads/WidgetRewardAdBtn.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetDailyBonusList);
REGISTER_COMPONENT(DialogDailyBonus);

void DialogDailyBonus::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("dailyBonusList", dailyBonusList);
    fields.Add("goDrawBtn", goDrawBtn);
    fields.Add("goDrawAdsBtn", goDrawAdsBtn);
    fields.Optional("goTomorrow", goTomorrow);
}

void DialogDailyBonus::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goDrawBtn, this, &DialogDailyBonus::OnBtnDrawClick);
    goDrawAdsBtn->GetComponent<WidgetRewardAdBtn>()->AdsResultCallback =
        Bind(this, &DialogDailyBonus::AdsResultDailyReward);
}

void DialogDailyBonus::Refresh() {
    // Has to come before the list is filled, since the rows are chosen by the archive's `Day` and
    // a finished cycle would otherwise still give its old number.
    GetProxy<DailyBonusProxy>()->RefreshPeriod();
    RefreshList(true);
    RefreshDraw();
}

void DialogDailyBonus::BackToPrevPanel() {
    DialogBase::BackToPrevPanel();
    if (const auto* data = DataAs<BasePanelData>()) {
        data->CloseCallBack();
    }
}

void DialogDailyBonus::RefreshList(bool isResetPosition) {
    DailyBonusProxy& bonus = *GetProxy<DailyBonusProxy>();
    const ClientRWTableDailyBonus archive = bonus.GetArchive();
    auto& rows = dailyBonusList->ItemDatas;
    // The days are chosen once, while the list is empty. Later calls keep the same rows and only
    // renew the archive in them, so a claimed day stays in its place and changes its marks.
    if (rows.empty()) {
        for (const ClientROTableDailyBonus& day : bonus.GetRecentDailyBonus(archive.Day, Settings().DailyBonusDay)) {
            rows.push_back(WidgetDailyBonusData::Create(archive, day));
        }
    }
    for (const auto& row : rows) {
        // The cast is to a reference and throws on a row of another type, so only
        // `WidgetDailyBonusData` may be put into this list.
        dynamic_cast<WidgetDailyBonusData&>(*row).BonusArchive = archive;
    }
    dailyBonusList->Refresh();
    if (isResetPosition) {
        dailyBonusList->ResetPosition();
    }
}

// Before the claim both buttons show. After it only the ad button is left, as long as the ad's
// share is open; with that gone too, `goTomorrow` takes their place.
void DialogDailyBonus::RefreshDraw() {
    const ClientRWTableDailyBonus archive = GetProxy<DailyBonusProxy>()->GetArchive();
    const bool isOpen = DailyBonusProxy::IsArchiveDayExpire(archive);
    const bool isAdOpen = isOpen || archive.IsDrawAdsEnable();
    goDrawBtn->SetActive(isOpen);
    goDrawAdsBtn->SetActive(isAdOpen);
    SetActive(goTomorrow, !isAdOpen);
}

void DialogDailyBonus::OnBtnDrawClick() {
    GetProxy<DailyBonusProxy>()->DrawReward();
    RefreshList(false);
    RefreshDraw();
}

void DialogDailyBonus::AdsResultDailyReward(const AdsItemBase& ad) {
    if (ad.IsFinished()) {
        // The count of watched ads may fail to be written without costing the player the reward,
        // which is claimed separately on the next line.
        Sql::MayGoUnwritten(GetProxy<AccountProxy>()->AddWatchTimes());
        GetProxy<DailyBonusProxy>()->DrawRewardAds();
        RefreshList(false);
        RefreshDraw();
    }
}

}  // namespace VeskGame
