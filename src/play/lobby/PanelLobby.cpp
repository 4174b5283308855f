/*
 * Switches the level select between the column of chapter tiles and the grid of one tile's levels.
 * A clicked tile arrives as a message, which hides the column and clones a grid for that tile's
 * data. The back message destroys the clone and shows the column again, so no grid is reused.
 */
#include "play/lobby/PanelLobby.h"

#include "core/common/Hierarchy.h"
#include "core/events/MessageBus.h"
#include "play/lobby/WidgetChapterList.h"
#include "play/lobby/WidgetLevelList.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelLobby);

void PanelLobby::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("widgetChapterList", widgetChapterList);
    fields.Add("widgetLevelList", widgetLevelList);
}

void PanelLobby::OnBegin() {
    PanelBase::OnBegin();
    // This grid serves just as the source for clones, so it is kept out of sight.
    widgetLevelList->Hide();
    AddAction(AppActionId::NORMAL_CHAPTER_CLICKED, this, &PanelLobby::OnChapterClicked);
    AddAction(AppActionId::LEVEL_BACK_CLICKED, this, &PanelLobby::OnLevelBackClicked);
}

void PanelLobby::Refresh() {
    widgetChapterList->Refresh();
}

void PanelLobby::OnChapterClicked(const Message& message) {
    widgetChapterList->Hide();
    SetupLevel(*message.As<Ref<WidgetChapterListItem>>()->GetItemData());
}

void PanelLobby::OnLevelBackClicked() {
    // Without an open grid there is nothing to go back from, so a second back message does
    // nothing.
    if (Owner().IsActiveInHierarchy() && LevelsInChapter) {
        widgetChapterList->Show();
        LevelsInChapter->Owner().Destroy();
        LevelsInChapter = nullptr;
    }
}

void PanelLobby::SetupLevel(const WidgetChapterListItemData& chapter) {
    const Object& source = widgetLevelList->Owner();
    // The clone goes under the same parent as its source.
    LevelsInChapter = AddPrefabToTarget(*source.Parent(), source, &source)->GetComponent<WidgetLevelList>();
    LevelsInChapter->SetupLevel(chapter);
}

}  // namespace VeskGame
