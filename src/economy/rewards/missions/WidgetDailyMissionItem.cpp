/*
 * Shows one mission chain in a list cell and lets the player claim its step. Create wraps the
 * saved chain as row data, and Fill looks up the step in hand and sets the texts, the bar and the
 * buttons from the two. A click passes the cell's chain to DrawReward.
 */
#include "economy/rewards/missions/WidgetDailyMissionItem.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/services/ToolLang.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/shop/WidgetRewardItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

std::shared_ptr<WidgetDailyMissionData> WidgetDailyMissionData::Create(ClientRWTableDailyMission chain) {
    auto row = std::make_shared<WidgetDailyMissionData>();
    // Has to come before the move below, which may empty chain.Id.
    row->Name = chain.Id;
    row->ArchiveData = std::move(chain);
    return row;
}

REGISTER_COMPONENT(WidgetDailyMissionItem);

void WidgetDailyMissionItem::Fields(FieldList& fields) {
    fields.Add("labelDsc", labelDsc);
    fields.Add("labelProgress", labelProgress);
    fields.Add("progressBar", progressBar);
    fields.Add("item", item);
    fields.Add("goNotFinish", goNotFinish);
    fields.Add("goDrawDone", goDrawDone);
    fields.Add("goBtnDraw", goBtnDraw);
}

void WidgetDailyMissionItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnDraw, this, [this] { GetProxy<DailyMissionProxy>()->DrawReward(GetItemData()->ArchiveData); });
}

void WidgetDailyMissionItem::Fill(WidgetDailyMissionData& row) {
    const ClientRWTableDailyMission& chain = row.ArchiveData;
    const auto step = GetProxy<DailyMissionProxy>()->GetMissionRO(chain.Id, chain.HandlingSubId);
    if (!step) {
        Hide();
        return;
    }
    labelDsc->SetText(ToolLang::GetMsg(step->GetLangKeyDsc(), step->Ar));
    // Capped for show: an amount of 12 against 10 reads (10/10) with a full bar. An Ar of 0 also
    // gives a full bar, without a division by zero.
    const int done = std::min(chain.Amount, step->Ar);
    labelProgress->SetText("(" + NumberText(done) + "/" + NumberText(step->Ar) + ")");
    progressBar->SetValue(step->Ar > 0 ? static_cast<float>(done) / static_cast<float>(step->Ar) : 1);
    // Only the first reward is shown, and the step must have at least one.
    item->ShowSlot(step->Rewards().front());
    goDrawDone->SetActive(chain.IsDrawDone());
    goBtnDraw->SetActive(chain.IsDrawEnable(step->Ar));
    goNotFinish->SetActive(chain.Amount < step->Ar);
}

}  // namespace VeskGame
