/*
 * Declares the data of a level row and the grid cell that draws it. The cell receives its row
 * through Fill and fetches it again through GetItemData when pressed, so the press enters the
 * level of that row.
 */
#pragma once

#include "core/common/TableConsts.h"
#include "core/ui/lists/WidgetGridItem.h"
#include "play/lobby/LevelPreview.h"

namespace VeskGame {

class Label;

struct WidgetLevelListItemData : WidgetGridData {
    static std::shared_ptr<WidgetLevelListItemData> Create(TableConsts::GateTypes gateType, std::string chapterId,
                                                           int num);

    // The three fields together are the key under which the cell asks BattleProxy about its level.
    TableConsts::GateTypes GateType{};
    std::string ChapterId;
    int Num = 0;
};

/// One level of the level grid, with its picture, stars and marks. Pressing it enters the level.
class WidgetLevelListItem : public WidgetGridItemOf<WidgetLevelListItemData> {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Fill(WidgetLevelListItemData& row) override;
    void OnBtnLevelClick();

    Ref<Object> goBtnLevel;
    Ref<Label> labelLevel;
    std::vector<Ref<Object>> goStars;
    Ref<Object> goUnlock;
    Ref<Object> goLock;
    Ref<Object> goPass;
    Ref<Object> goMarkIsMeteorite;
    LevelPreview preview;
};

}  // namespace VeskGame
