/*
 * Binds the camera and the shapes' parent of a play field, after the fields of the skinned scene
 * root.
 */
#include "play/scene/BattleRootBase.h"

#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

void BattleRootBase::Fields(FieldList& fields) {
    SkinnedSceneRoot::Fields(fields);
    fields.Add("battleCamera", battleCamera);
    fields.Add("goBattleRoot", goBattleRoot);
}

}  // namespace VeskGame
