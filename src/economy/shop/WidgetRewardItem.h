#pragma once

#include <optional>
#include <vector>

#include "core/data/tables/ClientROTableRewardData.h"
#include "core/data/tables/RewardSlot.h"
#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Label;
class Sprite;

/// One reward, as a picture and a count.
class WidgetRewardItem : public WidgetBase {
public:
    /// Shows a row's slots in as many cells, and hides the cells of empty ones.
    static void ShowAll(const std::vector<Ref<WidgetRewardItem>>& cells, const RewardSlots& slots);

    void Fields(FieldList& fields) override;
    void Refresh() override;
    /// Hides itself for an empty slot.
    void ShowSlot(const RewardSlot& slot);

    std::optional<ClientROTableRewardData> ItemData;

private:
    Ref<Object> goCurrency;
    Ref<Sprite> currencySprite;
    Ref<Label> currencyNum;
    Ref<Object> goProp;
    Ref<Sprite> propSprite;
    Ref<Label> propNum;
};

}  // namespace VeskGame
