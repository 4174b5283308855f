/*
 * Turns skin, background and chapter ids into resource paths and looks the images up. Every lookup
 * ends in the one-argument `GetSprite`, the single place that calls `Images::Find`, while the
 * typed wrappers go through the three-argument overload, where the skin type picks the folder.
 */
#include "core/common/SkinImages.h"

#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"

namespace VeskGame {

using TableConsts::SkinTypes;

ImagePtr GlobalFunctions::GetSprite(const std::string& resourcePath) {
    return Images::Find(resourcePath);
}

ImagePtr GlobalFunctions::GetSprite(const std::string& skinId, SkinTypes type, const std::string& shapeName) {
    // A theme "7" with the shape "box" gives "Skin/Skin_Shape/7/box"; the other types ignore the
    // shape name.
    switch (type) {
        case SkinTypes::Face:
            return GetSprite("Skin/Skin_Emotion/EmotionThumb/" + skinId);
        case SkinTypes::Theme:
            return GetSprite(fmt::format("Skin/Skin_Shape/{}/{}", skinId, shapeName));
        case SkinTypes::Background:
            return GetTextureBackground(skinId);
        default:
            Log::Error("未知皮肤类型错误！{}", NameOf(type));
            return nullptr;
    }
}

ImagePtr GlobalFunctions::GetSpriteTheme(const std::string& skinId, SkinTypes type, const std::string& shapeName) {
    return GetSprite(skinId, type, shapeName);
}

// The type argument chooses the folder, so a caller has to pass `Background` to get one.
ImagePtr GlobalFunctions::GetSpriteBackground(const std::string& skinId, SkinTypes type) {
    return GetSprite(skinId, type, "");
}

ImagePtr GlobalFunctions::GetSpriteFace(const std::string& skinId, SkinTypes type) {
    return GetSprite(skinId, type, "");
}

ImagePtr GlobalFunctions::GetSkinThumb(const std::string& skinId, SkinTypes type) {
    switch (type) {
        case SkinTypes::Face:
            return GetSprite("Skin/Skin_Face/EmotionThumb/" + skinId);
        case SkinTypes::Theme:
            return GetSprite("Skin/Skin_Shape/ShapeThumb/" + skinId);
        // A background has no thumbnail folder here and gives its full image; `Unknown` ends in
        // the logged null.
        default:
            return GetSprite(skinId, type, "");
    }
}

ImagePtr GlobalFunctions::GetTextureBackground(const std::string& backgroundId) {
    return GetSprite("Skin/Skin_BG/" + backgroundId);
}

ImagePtr GlobalFunctions::GetDLCTexture(const std::string& chapterId) {
    return GetSprite("2DTex/DLC/" + chapterId);
}

}  // namespace VeskGame
