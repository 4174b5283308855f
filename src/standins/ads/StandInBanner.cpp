/*
 * Decides anew on activation and on each late tick, from the current scene's name alone, whether
 * the strip is active, so a change of scene needs no signal.
 */
#include "standins/ads/StandInBanner.h"

#include "core/common/GlobalConsts.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

REGISTER_COMPONENT(StandInBanner);

void StandInBanner::Fields(FieldList& fields) {
    fields.Add("strip", strip);
}

void StandInBanner::OnLateTick() {
    strip->SetActive(Stage::Current().SceneName() != GlobalConsts::Scene_GateEditor);
}

}  // namespace VeskGame
