/*
 * Declares the mission dialog and its own list type, with RefreshList as the one path by which
 * both a refresh and a change message rebuild the rows.
 */
#pragma once

#include "core/ui/DialogBase.h"
#include "core/ui/lists/WidgetGridList.h"

namespace VeskGame {

class WidgetDailyMissionList : public WidgetGridList {};

/// Lists every chain of missions.
class DialogDailyMission : public DialogBase {
public:
    DialogDailyMission() : DialogBase(PanelId::Dialog_DailyMission) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void RefreshList();
    void OnMissionChanged() { RefreshList(); }

    Ref<WidgetDailyMissionList> dailyMissionList;
};

}  // namespace VeskGame
