#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "runtime/graphics/Image.h"

// Each of these gives null when there is no such image.
namespace VeskGame {
inline namespace GlobalFunctions {

ImagePtr GetSprite(const std::string& resourcePath);
/// Only a theme has an image for each shape.
ImagePtr GetSprite(const std::string& skinId, TableConsts::SkinTypes type, const std::string& shapeName);
ImagePtr GetSpriteTheme(const std::string& skinId, TableConsts::SkinTypes type, const std::string& shapeName);
ImagePtr GetSpriteBackground(const std::string& skinId, TableConsts::SkinTypes type);
ImagePtr GetSpriteFace(const std::string& skinId, TableConsts::SkinTypes type);
ImagePtr GetSkinThumb(const std::string& skinId, TableConsts::SkinTypes type);
ImagePtr GetTextureBackground(const std::string& backgroundId);
ImagePtr GetDLCTexture(const std::string& chapterId);

}  // namespace GlobalFunctions
}  // namespace VeskGame
