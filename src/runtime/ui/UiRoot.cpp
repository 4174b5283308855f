/*
 * Claims the application's one shared reference for the first root and keeps its object, or
 * destroys its own object if that is taken.
 */
#include "runtime/ui/UiRoot.h"

#include "runtime/base/AppLocal.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

REGISTER_COMPONENT(UiRoot);

void UiRoot::OnCreate() {
    auto& first = AppLocal<Ref<UiRoot>>();
    if (first) {
        Owner().Destroy();
        return;
    }
    first = this;
    Stage::Current().KeepAcrossScenes(Owner());
}

}  // namespace VeskGame
