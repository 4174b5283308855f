#include "online/ranking/WidgetRankingList.h"

#include "online/ranking/WidgetSelectCountry.h"
#include "online/ranking/WidgetSelectHeadIcon.h"
#include "runtime/graphics/TextBlock.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

/// Far more than fits the line. Laying out a text of any length that a server sends would stall the game.
constexpr size_t MaxNameBytes = 256;

/// A code comes from another player's game, which may know pictures that this one does not.
void ShowCode(const Ref<Sprite>& sprite, const std::string& code, const std::string& fallback) {
    if (sprite) {
        sprite->SetSpriteName(Images::Find(sprite->folder + code) ? code : fallback);
    }
}

}  // namespace

REGISTER_COMPONENT(WidgetRankingListItem);
REGISTER_COMPONENT(WidgetRankingList);

void WidgetRankingListItem::Fields(FieldList& fields) {
    fields.Optional("labelNum", labelNum);
    fields.Add("medals", medals);
    fields.Optional("goVip", goVip);
    fields.Optional("labelName", labelName);
    fields.Optional("spriteCountry", spriteCountry);
    fields.Optional("goMale", goMale);
    fields.Optional("goFemale", goFemale);
    fields.Optional("spriteHeadIcon", spriteHeadIcon);
    fields.Optional("labelLevel", labelLevel);
    fields.Optional("labelStar", labelStar);
    fields.Optional("labelCharm", labelCharm);
}

void WidgetRankingListItem::Fill(WidgetRankingListItemData& row) {
    const ClientRWTableRankingUser& user = row.RWData;
    SetText(labelNum, std::to_string(user.Num));
    for (int index = 0; index < std::ssize(medals); ++index) {
        medals[index]->SetActive(user.Num == index + 1);
    }
    SetActive(goVip, user.IsVip == 1);
    // Another player's game may have let through what no font of this one draws.
    SetText(labelName, TextBlock::Drawable(user.NickName.substr(0, MaxNameBytes)));
    ShowCode(spriteCountry, user.Country, WidgetSelectCountry::CodeOf(1));
    if (goMale && goFemale) {
        goMale->SetActive(user.Gender == 1);
        goFemale->SetActive(user.Gender != 1);
    }
    ShowCode(spriteHeadIcon, user.HeadIcon, WidgetSelectHeadIcon::CodeOf(1));
    SetText(labelLevel, std::to_string(user.UserLevel));
    SetText(labelStar, NumberText(user.Star));
    SetText(labelCharm, NumberText(user.Charm));
}

}  // namespace VeskGame
