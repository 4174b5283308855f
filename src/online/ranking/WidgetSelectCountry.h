/*
 * Sets up the shared picker for flags: items and picker name the same message, which is how a tap
 * finds its way back.
 */
#pragma once

#include <fmt/format.h>

#include "core/events/AppActionId.h"
#include "online/ranking/WidgetSelectCode.h"

namespace VeskGame {

struct WidgetCountryListItemData : WidgetCodeListItemData {};

class WidgetCountryListItem : public WidgetCodeListItem {
public:
    WidgetCountryListItem() : WidgetCodeListItem(AppActionId::RANKING_SELECT_COUNTRY) {}
};

class WidgetCountryList : public WidgetGridList {};

/// The picker of the player's flag.
class WidgetSelectCountry : public WidgetSelectCode {
public:
    static constexpr int CodeCount = 267;
    // Pads with zeros to three digits, so 1 becomes "001" and 267 stays "267".
    static std::string CodeOf(int number) { return fmt::format("{:03}", number); }

    WidgetSelectCountry() : WidgetSelectCode(CodeCount, AppActionId::RANKING_SELECT_COUNTRY) {}

private:
    std::shared_ptr<WidgetCodeListItemData> MakeRow(int number) const override;
};

}  // namespace VeskGame
