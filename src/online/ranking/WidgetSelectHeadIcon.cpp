/*
 * Registers the portrait picker's components and makes its rows, each with the two-digit code of
 * its number.
 */
#include "online/ranking/WidgetSelectHeadIcon.h"

#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetHeadIconListItem);
REGISTER_COMPONENT(WidgetHeadIconList);
REGISTER_COMPONENT(WidgetSelectHeadIcon);

std::shared_ptr<WidgetCodeListItemData> WidgetSelectHeadIcon::MakeRow(int number) const {
    auto row = std::make_shared<WidgetHeadIconListItemData>();
    row->ItemCode = CodeOf(number);
    return row;
}

}  // namespace VeskGame
