/*
 * Registers the flag picker's components and makes its rows, each with the three-digit code of its
 * number.
 */
#include "online/ranking/WidgetSelectCountry.h"

#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetCountryListItem);
REGISTER_COMPONENT(WidgetCountryList);
REGISTER_COMPONENT(WidgetSelectCountry);

std::shared_ptr<WidgetCodeListItemData> WidgetSelectCountry::MakeRow(int number) const {
    auto row = std::make_shared<WidgetCountryListItemData>();
    row->ItemCode = CodeOf(number);
    return row;
}

}  // namespace VeskGame
