/*
 * Joins two sources: the shop table in the configuration database says which skins are sold, and
 * `WareHouseProxy` says which are held or worn. Nothing is cached here, so an answer reflects the
 * inventory at the time of the call. The getters for worn skins start from `EquippedId` and turn
 * that id into a shop record or an image.
 */
#include "economy/items/SkinProxy.h"

#include <array>

#include "core/app/DataProxyManager.h"
#include "core/common/SkinImages.h"
#include "core/data/DBManager.h"
#include "economy/items/WareHouseProxy.h"
#include "runtime/base/Random.h"

namespace VeskGame {
namespace {

using Offer = ClientROTableShop;
using TableConsts::ItemTypes;
using TableConsts::SkinTypes;

/// Empty when nothing of that kind is equipped.
std::string EquippedId(SkinTypes type) {
    const auto item = GetProxy<WareHouseProxy>()->GetEquipItem(ItemTypes::Skin, static_cast<int>(type));
    return item ? item->ItemId : "";
}

}  // namespace

std::optional<Offer> SkinProxy::GetShopSkin(const std::string& itemId) const {
    return ConfigDB().Table<Offer>().Where(&Offer::ItemId, itemId).First();
}

std::vector<Offer> SkinProxy::GetShopSkins(SkinTypes type) const {
    return ConfigDB()
        .Table<Offer>()
        .Where(&Offer::ItemCategory, ItemTypes::Skin)
        .Where(&Offer::ItemSubCategory, type)
        .All();
}

std::optional<Offer> SkinProxy::GetRandomSkinLocked() const {
    constexpr std::array Kinds = {SkinTypes::Face, SkinTypes::Theme, SkinTypes::Background};
    // One kind is drawn per call and the others are not tried: if the draw gives `Theme` and the
    // player has each theme on sale, the result is empty even while a face is still lacking.
    for (const Offer& offer : GetShopSkins(Kinds[Random::Shared().Below(Kinds.size())])) {
        // `GetSkin` does not look at the rent flag, so a rented skin counts as held.
        if (!GetProxy<WareHouseProxy>()->GetSkin(offer.ItemId)) {
            return offer;
        }
    }
    return std::nullopt;
}

ImagePtr SkinProxy::GetDefaultTheme(const std::string& shapeName) const {
    const std::string id = EquippedId(SkinTypes::Theme);
    return id.empty() ? nullptr : GetSpriteTheme(id, SkinTypes::Theme, shapeName);
}

// Goes through the shop table, so a worn background without a shop record gives nothing here,
// while `GetDefaultTextureBg` needs only the id.
std::optional<Offer> SkinProxy::GetDefaultBg() const {
    return GetShopSkin(EquippedId(SkinTypes::Background));
}

ImagePtr SkinProxy::GetDefaultTextureBg() const {
    const std::string id = EquippedId(SkinTypes::Background);
    return id.empty() ? nullptr : GetTextureBackground(id);
}

ImagePtr SkinProxy::GetDefaultFace() const {
    const std::string id = EquippedId(SkinTypes::Face);
    return id.empty() ? nullptr : GetSpriteFace(id, SkinTypes::Face);
}

std::string SkinProxy::GetFaceSkinName() const {
    return EquippedId(SkinTypes::Face);
}

}  // namespace VeskGame
