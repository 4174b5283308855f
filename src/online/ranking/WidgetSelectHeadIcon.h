/*
 * Sets up the shared picker for portraits, with a message of its own that its items send and the
 * picker listens for.
 */
#pragma once

#include <fmt/format.h>

#include "core/events/AppActionId.h"
#include "online/ranking/WidgetSelectCode.h"

namespace VeskGame {

struct WidgetHeadIconListItemData : WidgetCodeListItemData {};

class WidgetHeadIconListItem : public WidgetCodeListItem {
public:
    WidgetHeadIconListItem() : WidgetCodeListItem(AppActionId::RANKING_SELECT_HEADICON) {}
};

class WidgetHeadIconList : public WidgetGridList {};

/// The picker of the player's portrait.
class WidgetSelectHeadIcon : public WidgetSelectCode {
public:
    static constexpr int CodeCount = 20;
    // Pads with zeros to two digits, so 1 becomes "01" and 20 stays "20".
    static std::string CodeOf(int number) { return fmt::format("{:02}", number); }

    WidgetSelectHeadIcon() : WidgetSelectCode(CodeCount, AppActionId::RANKING_SELECT_HEADICON) {}

private:
    std::shared_ptr<WidgetCodeListItemData> MakeRow(int number) const override;
};

}  // namespace VeskGame
