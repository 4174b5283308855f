#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/Object.h"

namespace VeskGame {

/// How far the loading of a scene has come.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    /// Set only once the new scene's components have begun.
    bool isDone = false;
};

/// All the objects there are: those of the active scene, and those kept across scenes.
class Stage {
public:
    Stage();

    static Stage& Current();

    /// The object whose children make up the active scene. It bears the scene's name.
    Object& Scene() const { return *scene; }
    const std::string& SceneName() const { return scene->name; }
    void KeepAcrossScenes(Object& object);

    /// Replaces the scene at once, so not from inside a step. A faulty scene is logged and changes nothing.
    bool Load(const std::string& sceneName);
    /// Replaces the scene over the next frames. A later request takes the place of one that is under way.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string sceneName);

    /// The object at a path from the top, such as "UI_Root/Camera", or null.
    Object* Find(std::string_view path) const;
    /// The first component of a type, hidden or not, or null.
    template <class T>
    T* FindComponent() const {
        return root.GetComponentInChildren<T>();
    }
    Object& Root() { return root; }

    // The steps of a frame, which the application runs.
    void BeginComponents();
    /// Runs a step of each live component that has begun.
    void RunStep(const char* stepName, void (Component::*step)());
    void ForEachLive(const char* stepName, const std::function<void(Component&)>& step);
    void ForEachCreated(const char* stepName, const std::function<void(Component&)>& step);
    void RemoveDoomed();
    void AdvanceLoad();
    void Clear();

    /// Visits the objects that are active in the hierarchy, parents first. What `visit` makes of the state that it
    /// is given is handed on to the object's children.
    template <class State, class Visit>
    void Walk(const State& state, const Visit& visit) {
        Walk(root, state, visit);
    }

    void NoteChange() { isLiveListStale = true; }
    void NoteDoom() { hasDoomed = true; }

private:
    template <class State, class Visit>
    static void Walk(Object& object, State state, const Visit& visit) {
        visit(object, object.components, state);
        for (const auto& child : object.children) {
            if (child->isActive && !child->isDoomed) {
                Walk(*child, state, visit);
            }
        }
    }

    const std::vector<Component*>& LiveComponents();
    void ReplaceScene(std::unique_ptr<Object> next);
    static void EraseDoomed(Object& object);

    Object root{"Stage"};
    Object* kept;
    Object* scene;
    std::vector<Component*> live;
    bool isLiveListStale = true;
    bool hasDoomed = false;

    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Object> builtScene;
};

}  // namespace VeskGame
