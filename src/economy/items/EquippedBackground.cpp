/*
 * Puts the equipped background on one of two sprites and hides the other. `Show` asks `SkinProxy`
 * for the shop record of the equipped skin, lets its `ItemParam` pick the sprite, and hands back
 * the id and the effect flag for the caller to act on.
 */
#include "economy/items/EquippedBackground.h"

#include "core/app/DataProxyManager.h"
#include "core/common/SkinImages.h"
#include "economy/items/SkinProxy.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

void EquippedBackground::Fields(FieldList& fields) {
    fields.Optional("bgSpriteRepeat", bgSpriteRepeat);
    fields.Optional("bgSpriteNoRepeat", bgSpriteNoRepeat);
}

std::optional<EquippedBackground::Shown> EquippedBackground::Show() const {
    using TableConsts::BackgroundTypes;
    const auto skin = bgSpriteRepeat && bgSpriteNoRepeat ? GetProxy<SkinProxy>()->GetDefaultBg() : std::nullopt;
    if (!skin) {
        return std::nullopt;
    }
    const auto type = static_cast<BackgroundTypes>(skin->ItemParam);
    const bool isWhole = type == BackgroundTypes::NoRepeat;
    // A value that is neither type is logged but not refused: `isWhole` is false then, so the
    // picture goes on the tiled sprite and no effect is reported.
    if (!isWhole && type != BackgroundTypes::Repeat) {
        Log::Warning("未知背景类型错误！{}", skin->ItemParam);
    }
    bgSpriteRepeat->Owner().SetActive(!isWhole);
    bgSpriteNoRepeat->Owner().SetActive(isWhole);
    (isWhole ? bgSpriteNoRepeat : bgSpriteRepeat)->image = GetTextureBackground(skin->ItemId);
    return Shown{skin->ItemId, isWhole};
}

}  // namespace VeskGame
