#pragma once

#include <vector>

#include "core/ui/WidgetBase.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {

class WidgetFurnitureState;
struct Message;

/// Gives every piece that appears in the room its build badge.
class WidgetFurnitureStateRoot : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    std::vector<Ref<WidgetFurnitureState>> States;

private:
    void OnFurnitureBuild(const Message& message);
    void OnLeaveRoom();

    Ref<Object> goRoot;
    TemplatePath badgeTemplate;
};

}  // namespace VeskGame
