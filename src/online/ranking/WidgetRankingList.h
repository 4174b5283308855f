#pragma once

#include <vector>

#include "core/data/tables/ClientRWTableRankingUser.h"
#include "core/ui/lists/WidgetGridList.h"
#include "runtime/graphics/Sprite.h"

namespace VeskGame {

class Label;

struct WidgetRankingListItemData : WidgetGridData {
    explicit WidgetRankingListItemData(ClientRWTableRankingUser row) : RWData(std::move(row)) {
        Name = std::to_string(RWData.Num);
    }

    ClientRWTableRankingUser RWData;
};

/// One player's line of the ranking. A template may leave out any of its elements.
class WidgetRankingListItem : public WidgetGridItemOf<WidgetRankingListItemData> {
public:
    void Fields(FieldList& fields) override;

private:
    void Fill(WidgetRankingListItemData& row) override;

    Ref<Label> labelNum;
    /// One for each of the first ranks.
    std::vector<Ref<Object>> medals;
    Ref<Object> goVip;
    Ref<Label> labelName;
    Ref<Sprite> spriteCountry;
    Ref<Object> goMale;
    Ref<Object> goFemale;
    Ref<Sprite> spriteHeadIcon;
    Ref<Label> labelLevel;
    Ref<Label> labelStar;
    Ref<Label> labelCharm;
};

class WidgetRankingList : public WidgetGridList {};

}  // namespace VeskGame
