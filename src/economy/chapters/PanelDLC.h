#pragma once

#include "core/ui/PanelBase.h"
#include "core/ui/lists/WidgetGridList.h"

namespace VeskGame {

class WidgetDLCListItem;
class WidgetLevelList;
struct Message;
struct WidgetChapterListItemData;
struct WidgetDLCListItemData;

/// The cards of the extra chapters, which share out a tall screen's extra height.
class WidgetDLCList : public WidgetGridList {
public:
    void OnLayout() override;
};

/// The window of the extra chapters: their list, and the level grid of one of them.
class PanelDLC : public PanelBase {
public:
    PanelDLC() : PanelBase(PanelId::Window_DLC) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void ShowDLCList(bool isShown);
    void RefreshLastPlay();
    void RefreshDLCList();
    static WidgetChapterListItemData ConvertData(const WidgetDLCListItemData& row);
    void SetupLevel(const WidgetDLCListItemData& row);

    void OnDLCBuyChanged() { RefreshDLCList(); }
    void OnDLCChapterClicked(const Message& message);
    void OnLevelBackClicked();

    Ref<Object> goDLCRoot;
    Ref<Object> goDLCLevelRoot;
    Ref<WidgetDLCListItem> lastPlay;
    Ref<WidgetDLCList> widgetDLCList;
    Ref<WidgetLevelList> widgetLevelList;
    bool IsSetupListDone = false;
};

}  // namespace VeskGame
