/*
 * Switches one window between two roots, the chapter list and the level grid of one chapter, and
 * shows one of them at a time. The cards speak to it over the bus: a chosen chapter becomes a
 * range of levels for the grid, and a purchase redraws the list. The chapter rows are read once
 * and kept, while the cards look up what is bought each time they are filled.
 */
#include "economy/chapters/PanelDLC.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/chapters/DLCProxy.h"
#include "economy/chapters/WidgetDLCListItem.h"
#include "play/levels/BattleProxy.h"
#include "play/lobby/WidgetLevelList.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetDLCList);
REGISTER_COMPONENT(PanelDLC);

void WidgetDLCList::OnLayout() {
    WidgetGridList::OnLayout();
    SpreadRows();
}

void PanelDLC::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("goDLCRoot", goDLCRoot);
    fields.Add("goDLCLevelRoot", goDLCLevelRoot);
    fields.Add("lastPlay", lastPlay);
    fields.Add("widgetDLCList", widgetDLCList);
    fields.Add("widgetLevelList", widgetLevelList);
}

void PanelDLC::OnBegin() {
    PanelBase::OnBegin();
    ShowDLCList(true);
    AddAction(AppActionId::DLC_BUY_CHANGED, this, &PanelDLC::OnDLCBuyChanged);
    AddAction(AppActionId::DLC_CHAPTER_CLICKED, this, &PanelDLC::OnDLCChapterClicked);
    AddAction(AppActionId::LEVEL_BACK_CLICKED, this, &PanelDLC::OnLevelBackClicked);
}

void PanelDLC::Refresh() {
    RefreshLastPlay();
    RefreshDLCList();
}

void PanelDLC::ShowDLCList(bool isShown) {
    goDLCRoot->SetActive(isShown);
    goDLCLevelRoot->SetActive(!isShown);
}

void PanelDLC::RefreshLastPlay() {
    // Looks the chapter up only while the card has no row, so a chapter once found stays for the
    // panel's life. If there is none, the row stays null and the card hides itself.
    if (const auto chapter = lastPlay->ItemData ? std::nullopt : GetProxy<DLCProxy>()->GetLastPlay()) {
        lastPlay->ItemData = WidgetDLCListItemData::Create(*chapter);
        lastPlay->Owner().name = lastPlay->ItemData->Name;
    }
    lastPlay->Refresh();
}

void PanelDLC::RefreshDLCList() {
    // `exchange` gives back the old flag, so the rows are built on the first call only; a second
    // pass would list each chapter twice.
    if (!std::exchange(IsSetupListDone, true)) {
        for (const ClientROTableDLC& chapter : GetProxy<DLCProxy>()->GetAllDLC()) {
            widgetDLCList->ItemDatas.push_back(WidgetDLCListItemData::Create(chapter));
        }
    }
    widgetDLCList->Refresh();
}

WidgetChapterListItemData PanelDLC::ConvertData(const WidgetDLCListItemData& row) {
    constexpr auto type = TableConsts::GateTypes::DLC;
    // Levels count from 1, so the number of levels is also the last one: 20 levels give the range
    // 1 to 20.
    const int last = GetProxy<BattleProxy>()->GetTotalLevel(type, row.ROData.Id);
    return *WidgetChapterListItemData::Create(type, row.ROData.Id, 1, last);
}

void PanelDLC::SetupLevel(const WidgetDLCListItemData& row) {
    ShowDLCList(false);
    widgetLevelList->SetupLevel(ConvertData(row));
}

void PanelDLC::OnDLCChapterClicked(const Message& message) {
    // The sender must be a card with a row, since the row is used without a test for null.
    SetupLevel(*message.As<Ref<WidgetDLCListItem>>()->GetItemData());
}

void PanelDLC::OnLevelBackClicked() {
    if (IsLive()) {
        ShowDLCList(true);
    }
}

}  // namespace VeskGame
