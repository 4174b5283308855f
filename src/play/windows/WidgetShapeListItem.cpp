/*
 * Fills one cell of the tray and fits the shape's preview into it. Fill hides the cell of a
 * dropped shape, and otherwise keeps the proportions in shapeScale and sets the angle on the
 * sprites. Arrange reads both, so it has to run after Fill.
 */
#include "play/windows/WidgetShapeListItem.h"

#include <fmt/format.h>

#include "core/app/DataProxyManager.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/Strings.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

constexpr float SizeUnitsPerScale = 10;
/// The part of a cell that the label and the margins take.
constexpr Vec2 PreviewMargin{22, 48};
constexpr float LargestPreviewPerScale = 130;
constexpr float ThinnestPreview = 16;
/// The shadow is a little larger all round, which gives a stretched preview an even outline.
constexpr float ShadowGrowth = 7;

}  // namespace

REGISTER_COMPONENT(WidgetShapeListItem);

void WidgetShapeListItem::Fields(FieldList& fields) {
    fields.Add("labelSize", labelSize);
    fields.Add("spritePreview", spritePreview);
    fields.Add("spritePreviewShadow", spritePreviewShadow);
    fields.Optional("goNextMark", goNextMark);
}

void WidgetShapeListItem::Fill(WidgetShapeListItemData& row) {
    if (row.IsDrop) {
        Hide();
        return;
    }
    const ShapeParamData& shape = *row.ParamData;
    row.Name = fmt::format("{}_{}", shape.Index, shape.Id);
    Owner().name = row.Name;
    const auto kind = GetProxy<BattleProxy>()->GetShapeRO(shape.Id);
    // A kind defined by its width alone uses the width for both sides; when the kind is not found,
    // the shape's own height counts.
    shapeScale = {shape.Width, kind && kind->IsOnlyWidthBool() ? shape.Width : shape.Height};
    const Vec2 size = shapeScale * SizeUnitsPerScale;
    labelSize->SetText(RealText(size.x) + "x" + RealText(size.y));
    for (const auto& sprite : {spritePreview, spritePreviewShadow}) {
        sprite->SetSpriteName(shape.Id);
        sprite->Owner().angle = shape.Angle;
    }
}

void WidgetShapeListItem::Arrange(Vec2 cell, bool isNext) {
    Owner().size = cell;
    SetActive(goNextMark, isNext);
    // The room needed is that of the turned shape: one of 4 by 1, turned by 90 degrees, takes up 1
    // by 4.
    const Vec2 turnedSize = (Affine::From(Vec2(0), spritePreview->Owner().angle) * Rect{Vec2(0), shapeScale}).Size();
    const Vec2 fit = (cell - PreviewMargin) / turnedSize;
    // One factor for both sides keeps the proportions. An unturned 2 by 1 shape in a cell of 160
    // by 164 has 138 by 116 to fill, so the factors are 69 and 116, and the smaller gives 138 by
    // 69. The lower bound works on each side separately, so a very thin shape is drawn thicker
    // than it is.
    const Vec2 size = glm::max(shapeScale * std::min({fit.x, fit.y, LargestPreviewPerScale}), ThinnestPreview);
    spritePreview->Owner().size = size;
    spritePreviewShadow->Owner().size = size + ShadowGrowth;
}

}  // namespace VeskGame
