#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class WidgetChapterList;
class WidgetLevelList;
struct Message;
struct WidgetChapterListItemData;

/// The level select: a column of tiles, each of which opens the grid of its levels.
class PanelLobby : public PanelBase {
public:
    PanelLobby() : PanelBase(PanelId::Window_Lobby) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnChapterClicked(const Message& message);
    void OnLevelBackClicked();
    void SetupLevel(const WidgetChapterListItemData& chapter);

    Ref<WidgetChapterList> widgetChapterList;
    /// The hidden grid from which `LevelsInChapter` is cloned.
    Ref<WidgetLevelList> widgetLevelList;
    Ref<WidgetLevelList> LevelsInChapter;
};

}  // namespace VeskGame
