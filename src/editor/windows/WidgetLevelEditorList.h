#pragma once

#include "core/ui/lists/WidgetGridList.h"
#include "play/lobby/LevelPreview.h"
#include "play/lobby/WidgetLevelListItem.h"

namespace VeskGame {

/// A level is named in the editor as it is in the level select.
using WidgetLevelEditorListItemData = WidgetLevelListItemData;

/// The grid of level previews on the level page.
class WidgetLevelEditorList : public WidgetGridList {};

/// One level with its solution. Pressing it opens the level.
class WidgetLevelEditorListItem : public WidgetGridItemOf<WidgetLevelEditorListItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetLevelEditorListItemData& row) override;
    void OnBtnLevelClick();

    Ref<Object> goBtnLevel;
    Ref<Label> labelLevel;
    LevelPreview preview;
};

}  // namespace VeskGame
