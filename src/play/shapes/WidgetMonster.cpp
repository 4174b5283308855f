/*
 * Dresses a decorative figure in a theme picture and a face skin. OnLayout fits the figure to its
 * box and dresses it while it has no picture yet; later changes of the warehouse call Dress again.
 */
#include "play/shapes/WidgetMonster.h"

#include "core/app/DataProxyManager.h"
#include "core/common/SkinImages.h"
#include "core/events/MessageBus.h"
#include "economy/items/SkinProxy.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/graphics/ContourPaint.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetMonster);

void WidgetMonster::Fields(FieldList& fields) {
    fields.Add("figure", figure);
    fields.Add("themeShape", themeShape);
    fields.Add("face", face);
    fields.Add("themeId", themeId);
    fields.Add("faceId", faceId);
}

void WidgetMonster::OnActivate() {
    OnLayout();
}

void WidgetMonster::OnBegin() {
    AddAction(AppActionId::WAREHOUSE_CHANGED, this, &WidgetMonster::Dress);
}

void WidgetMonster::OnLayout() {
    // A box with sides of twice PixelsPerUnit gives a scale of 1, and each axis follows its own
    // side.
    figure->scale = Owner().size / (2 * Contour::PixelsPerUnit);
    if (!themeShape->image) {
        Dress();
    }
}

void WidgetMonster::Dress() {
    // Null in the screenshot tool, whose monsters all name their skins.
    const SkinProxy* skins = GetProxy<SkinProxy>();
    // The name of the theme's object chooses the tile, so renaming that object changes the picture
    // that is looked for.
    const std::string& kind = themeShape->Owner().name;
    themeShape->image =
        themeId.empty() ? skins->GetDefaultTheme(kind) : GetSpriteTheme(themeId, TableConsts::SkinTypes::Theme, kind);
    if (const std::string skin = faceId.empty() ? skins->GetFaceSkinName() : faceId; !skin.empty()) {
        face->SetSkin(skin);
    }
}

}  // namespace VeskGame
