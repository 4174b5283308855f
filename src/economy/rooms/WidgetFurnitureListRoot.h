#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Toggle;
class WidgetFurnitureList;

/// The two tabs of pieces that the current room still lacks: those given by user level, and those for sale.
class WidgetFurnitureListRoot : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void RefreshListVisible();
    void RefreshListContent();
    static void RefreshListContent(WidgetFurnitureList& list, bool isByLevel);
    void OnEnterRoom();
    void OnFurnitureBuy() { Refresh(); }
    void OnFurnitureDone() { Refresh(); }

    Ref<Toggle> toggleListByLevel;
    Ref<Toggle> toggleListByPrice;
    Ref<WidgetFurnitureList> furnitureListByLevel;
    Ref<WidgetFurnitureList> furnitureListByPrice;
};

}  // namespace VeskGame
