#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"
#include "core/data/tables/ClientROTableShop.h"
#include "runtime/graphics/Image.h"

namespace VeskGame {

/// Answers which skins are on sale, and which the player wears.
class SkinProxy : public DataProxyBase {
public:
    std::optional<ClientROTableShop> GetShopSkin(const std::string& itemId) const;
    /// In the order in which they are shown.
    std::vector<ClientROTableShop> GetShopSkins(TableConsts::SkinTypes type) const;
    /// Draws a kind of skin, and gives the first of that kind that the player lacks; none when there is none.
    std::optional<ClientROTableShop> GetRandomSkinLocked() const;

    /// The equipped skins. With nothing equipped there is no item and no image.
    ImagePtr GetDefaultTheme(const std::string& shapeName) const;
    std::optional<ClientROTableShop> GetDefaultBg() const;
    ImagePtr GetDefaultTextureBg() const;
    ImagePtr GetDefaultFace() const;
    std::string GetFaceSkinName() const;
};

}  // namespace VeskGame
