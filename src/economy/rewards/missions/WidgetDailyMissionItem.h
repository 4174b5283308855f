/*
 * Describes one daily mission row and the list item that shows it. The data holds the saved chain,
 * and the grid base hands it to Fill, which has the bound labels, bar, reward slot and state
 * objects to work on.
 */
#pragma once

#include "core/data/tables/ClientRWTableDailyMission.h"
#include "core/ui/lists/WidgetGridItem.h"

namespace VeskGame {

class Label;
class ProgressBar;
class WidgetRewardItem;

struct WidgetDailyMissionData : WidgetGridData {
    static std::shared_ptr<WidgetDailyMissionData> Create(ClientRWTableDailyMission chain);

    // Held by value, so a row is a snapshot: a later change to the stored chain needs a new row.
    ClientRWTableDailyMission ArchiveData;
};

/// The present step of one chain, with its progress and its reward.
class WidgetDailyMissionItem : public WidgetGridItemOf<WidgetDailyMissionData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetDailyMissionData& row) override;

    Ref<Label> labelDsc;
    Ref<Label> labelProgress;
    Ref<ProgressBar> progressBar;
    Ref<WidgetRewardItem> item;
    Ref<Object> goNotFinish;
    Ref<Object> goDrawDone;
    Ref<Object> goBtnDraw;
};

}  // namespace VeskGame
