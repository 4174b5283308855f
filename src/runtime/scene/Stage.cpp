/*
 * Holds the object tree under one root and drives its components through a frame. The root has one
 * child for kept objects and one for the active scene, and a load swaps only the latter. Steps run
 * over a cached list of live components, rebuilt once NoteChange has marked it stale. Doomed
 * objects stay in the tree until RemoveDoomed has run their OnRemove and erased them. An
 * asynchronous load moves on in AdvanceLoad and is finished by BeginComponents.
 */
#include "runtime/scene/Stage.h"

#include <utility>

#include "runtime/base/AppLocal.h"
#include "runtime/scene/Guarded.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {
namespace {

// A load takes one step a frame, so that the screen in front of it keeps moving.
constexpr float BuiltProgress = 0.5f;
constexpr float SwappedProgress = 0.9f;

}  // namespace

// The children are added while the root is still off stage, so their Settle returns before it
// would call Stage::Current from inside this constructor. Having no parent to inherit from, the
// root gets its flags by hand.
Stage::Stage() : kept(&root.AddChild("Kept")), scene(&root.AddChild("")) {
    root.isOnStage = true;
    root.isActiveInHierarchy = true;
    kept->Inherit();
    scene->Inherit();
}

Stage& Stage::Current() {
    return AppLocal<Stage>();
}

void Stage::KeepAcrossScenes(Object& object) {
    object.SetParent(*kept);
}

bool Stage::Load(const std::string& sceneName) {
    auto next = Templates::BuildScene(sceneName);
    if (!next) {
        return false;
    }
    ReplaceScene(std::move(next));
    return true;
}

std::shared_ptr<const SceneLoad> Stage::LoadAsync(std::string sceneName) {
    // Drops a scene built for an earlier request, whose SceneLoad stays at its last progress.
    builtScene.reset();
    load = std::make_shared<SceneLoad>(SceneLoad{std::move(sceneName)});
    return load;
}

void Stage::AdvanceLoad() {
    if (!load) {
        return;
    }
    if (load->progress < BuiltProgress) {
        builtScene = Templates::BuildScene(load->sceneName);
        load->progress = BuiltProgress;
    } else if (load->progress < SwappedProgress) {
        // Set before the swap, whose handlers may call LoadAsync and put a fresh load in place of
        // this one.
        load->progress = SwappedProgress;
        if (builtScene) {
            ReplaceScene(std::move(builtScene));
        }
    }
}

void Stage::ReplaceScene(std::unique_ptr<Object> next) {
    scene->Destroy();
    RemoveDoomed();
    // Set before Adopt, so that an OnCreate in the new scene already finds that scene. The second
    // RemoveDoomed clears what such handlers destroyed.
    scene = next.get();
    root.Adopt(std::move(next));
    RemoveDoomed();
}

Object* Stage::Find(std::string_view path) const {
    Object* found = kept->Find(path);
    return found ? found : scene->Find(path);
}

void Stage::BeginComponents() {
    // What an `OnBegin` makes or shows begins in a further round.
    do {
        ForEachLive("OnBegin", [](Component& component) {
            // Marked before the call, so an OnBegin that throws is not run again.
            if (!std::exchange(component.hasBegun, true)) {
                component.OnBegin();
            }
        });
    } while (isLiveListStale);

    if (load && load->progress >= SwappedProgress) {
        load->progress = 1;
        load->isDone = true;
        load.reset();
    }
}

void Stage::RunStep(const char* stepName, void (Component::*step)()) {
    ForEachLive(stepName, [step](Component& component) {
        if (component.hasBegun) {
            (component.*step)();
        }
    });
}

void Stage::ForEachLive(const char* stepName, const std::function<void(Component&)>& step) {
    // A copy, because a capture of the screen lays out from inside another step.
    for (Component* component : std::vector(LiveComponents())) {
        // Checked again, as an earlier component in this pass may have changed it.
        if (component->wasLive) {
            Guarded(*component, stepName, [&] { step(*component); });
        }
    }
}

void Stage::ForEachCreated(const char* stepName, const std::function<void(Component&)>& step) {
    std::vector<Component*> all;
    root.CollectComponents(all);
    for (Component* component : all) {
        if (component->isCreated && !component->isRemoved) {
            Guarded(*component, stepName, [&] { step(*component); });
        }
    }
}

void Stage::RemoveDoomed() {
    if (!hasDoomed) {
        return;
    }
    // Every `OnRemove` runs while all of the doomed still exist, and may doom more.
    while (std::exchange(hasDoomed, false)) {
        ForEachCreated("OnRemove", [](Component& component) {
            if (component.IsDoomed()) {
                // Keeps OnRemove from running again in a further round.
                component.isRemoved = true;
                component.OnRemove();
            }
        });
    }
    EraseDoomed(root);
    // The live list may still point at erased components, so it must be rebuilt before its next
    // use.
    NoteChange();
}

void Stage::Clear() {
    builtScene.reset();
    // Only the children go; the two holders stay, since scene and kept must remain valid.
    for (Object* top : {scene, kept}) {
        for (Object* object : top->Children()) {
            object->Destroy();
        }
    }
    RemoveDoomed();
}

const std::vector<Component*>& Stage::LiveComponents() {
    if (std::exchange(isLiveListStale, false)) {
        live.clear();
        Walk(nullptr, [this](Object&, const auto& components, auto&) {
            for (const auto& component : components) {
                if (component->wasLive) {
                    live.push_back(component.get());
                }
            }
        });
    }
    return live;
}

void Stage::EraseDoomed(Object& object) {
    std::erase_if(object.components, [](const auto& component) { return component->isDoomed; });
    std::erase_if(object.children, [](const auto& child) { return child->isDoomed; });
    for (const auto& child : object.children) {
        EraseDoomed(*child);
    }
}

}  // namespace VeskGame
