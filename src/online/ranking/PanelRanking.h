#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class WidgetRankingList;
class WidgetRankingListItem;

/// The ranking window. Each showing starts a run of the `RankingProxy`, and lists the stored rows however it ends.
class PanelRanking : public PanelBase {
public:
    PanelRanking() : PanelBase(PanelId::Window_Ranking) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override;
    void Refresh() override;
    void BackToPrevPanel() override;

private:
    void SetWaiting(bool isWaiting);
    void OnSignUpStart();
    void OnSignUpDone();
    void OnHandlerDone();

    Ref<Object> goRefreshBtn;
    Ref<Object> goWaiting;
    /// Shown while there is nobody to list and nothing to wait for.
    Ref<Object> goEmpty;
    Ref<WidgetRankingList> widgetRankingList;
    Ref<WidgetRankingListItem> userRanking;
};

}  // namespace VeskGame
