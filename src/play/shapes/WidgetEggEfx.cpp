/*
 * Adds up the impulses of a collision's contacts and breaks the egg once the sum reaches the
 * threshold in the settings. Break can also be called directly, and its flag keeps both ways to a
 * single break.
 */
#include "play/shapes/WidgetEggEfx.h"

#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/physics/Collision.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetEggEfx);

void WidgetEggEfx::Fields(FieldList& fields) {
    WidgetEfxBase::Fields(fields);
    fields.Optional("eggSkeleton", eggSkeleton);
}

void WidgetEggEfx::OnCollisionEnter(const Collision& collision) {
    float impulse = 0;
    for (const ContactPoint& contact : collision.contacts) {
        impulse += contact.normalImpulse;
    }
    // The test for contacts guards front(), which is undefined on an empty list.
    if (!collision.contacts.empty() && impulse >= Settings().EggImpulseThreshold) {
        Break({collision.contacts.front().point, 0});
    }
}

void WidgetEggEfx::Break(Vec3 point) {
    if (IsPlayed) {
        return;
    }
    // Set before the other steps, so a call that arrives while they run returns at once.
    IsPlayed = true;
    WidgetShapeItem::MarkFailed(Owner());
    ShowEfx(point);
    if (eggSkeleton) {
        eggSkeleton->SetAnimation(GlobalConsts::Egg_Skeleton_Broken);
    }
    SendAction(AppActionId::BATLLE_HURT_CHANGED, GlobalConsts::BattleFailTypes::HurtEgg);
}

}  // namespace VeskGame
