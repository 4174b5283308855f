/*
 * Fills the mission list with one row for each saved chain. Refresh restarts the expired chains
 * before it reads them, while DAILY_MISSION_CHANGED leads straight to RefreshList.
 */
#include "economy/rewards/missions/DialogDailyMission.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/missions/WidgetDailyMissionItem.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetDailyMissionList);
REGISTER_COMPONENT(DialogDailyMission);

void DialogDailyMission::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("dailyMissionList", dailyMissionList);
}

void DialogDailyMission::OnBegin() {
    DialogBase::OnBegin();
    AddAction(AppActionId::DAILY_MISSION_CHANGED, this, &DialogDailyMission::OnMissionChanged);
}

void DialogDailyMission::Refresh() {
    // Passing false keeps the proxy from sending the message that this dialog itself listens to,
    // which would build the list twice.
    GetProxy<DailyMissionProxy>()->RrefreshMissionList(false);
    RefreshList();
}

void DialogDailyMission::RefreshList() {
    // Without this the rows of the last refresh would stay ahead of the new ones.
    dailyMissionList->ItemDatas.clear();
    for (const ClientRWTableDailyMission& chain : GetProxy<DailyMissionProxy>()->GetAllRWMissions()) {
        dailyMissionList->ItemDatas.push_back(WidgetDailyMissionData::Create(chain));
    }
    dailyMissionList->Refresh();
}

}  // namespace VeskGame
