/*
 * Draws a level as a group of cloned sprites inside a root box. A saved solution is preferred over
 * the level's own fixed shapes, and the chosen list goes to a drawing step that works in two
 * passes: the first places the clones and gathers their bounds, the second centres and scales
 * them. The clones are remembered so that the next drawing can remove them.
 */
#include "play/lobby/LevelPreview.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/common/Coordinates.h"
#include "core/common/Hierarchy.h"
#include "play/levels/BattleProxy.h"
#include "play/levels/Layout.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

std::optional<ShapeParamDatas> SolutionOf(const std::optional<ClientRWTableGate>& save) {
    // A solution needs both its fixed and its dropped shapes; if either is empty or unreadable,
    // the caller falls back to the level definition.
    if (!save || save->OrderFixed.empty() || save->OrderCand.empty()) {
        return std::nullopt;
    }
    auto shapes = Layout::Read(save->OrderFixed);
    const auto dropped = Layout::Read(save->OrderCand);
    if (!shapes || !dropped) {
        return std::nullopt;
    }
    shapes->insert(shapes->end(), dropped->begin(), dropped->end());
    return shapes;
}

}  // namespace

void LevelPreview::Fields(FieldList& fields) {
    fields.Add("goPreviewRoot", goPreviewRoot);
    fields.Add("spritePreview", spritePreview);
    fields.Add("PreviewScale", PreviewScale);
}

void LevelPreview::ShowLevel(TableConsts::GateTypes type, const std::string& chapterId, int num) {
    const BattleProxy& battle = *GetProxy<BattleProxy>();
    auto shapes = SolutionOf(battle.GetGateRW(type, chapterId, num));
    // The level definition is looked up only when there is no solution. If that fails too, an
    // empty list is shown, which clears the old picture.
    if (const auto level = shapes ? std::nullopt : battle.GetGateRO(type, chapterId, num)) {
        shapes = Layout::Read(level->OrderFixed);
    }
    Show(shapes.value_or(ShapeParamDatas()));
}

void LevelPreview::Show(const ShapeParamDatas& shapes) {
    Clear();
    Rect bounds = Rect::Nothing();
    for (const auto& shape : shapes) {
        const auto kind = GetProxy<BattleProxy>()->GetShapeRO(shape->Id);
        // Shapes with an unknown id or an unusable size or position are skipped, so they don't
        // stretch the bounds either.
        if (!kind || !shape->IsPlaceable()) {
            continue;
        }
        Object& item = *AddPrefabToTarget(*goPreviewRoot, spritePreview->Owner());
        Sprite& sprite = *item.GetComponent<Sprite>();
        sprite.SetSpriteName(shape->Id);
        sprite.MakePixelSize();
        item.scale = {shape->Width, kind->IsOnlyWidthBool() ? shape->Width : shape->Height};
        item.angle = shape->Rotate;
        item.position = ConvertBattlePosToUI(*Camera::Main(), shape->Pos);
        item.SetActive(true);
        addedPreviewItems.emplace_back(item);
        // The local transform is read here, so scale, angle and position must be set before this.
        bounds = bounds.Joined(item.LocalTransform() * item.Box());
    }

    const Vec2 fit = goPreviewRoot->size / bounds.Size();
    // The tightest limit wins: a 200 by 100 root and 400 by 400 bounds give 0.5 and 0.25, so 0.25
    // is used even when PreviewScale is 0.4. The bounds must be complete by now.
    const float scale = std::min({PreviewScale, fit.x, fit.y});
    for (const Ref<Object>& item : addedPreviewItems) {
        item->position = {(Vec2(item->position) - bounds.Centre()) * scale, 0};
        item->scale *= scale;
    }
}

void LevelPreview::Clear() {
    for (const Ref<Object>& item : addedPreviewItems) {
        item->Destroy();
    }
    addedPreviewItems.clear();
}

}  // namespace VeskGame
