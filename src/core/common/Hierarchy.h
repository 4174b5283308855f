#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Object.h"

namespace VeskGame {
inline namespace GlobalFunctions {

/// Clones an object under `parent`, at its origin or with the local transform of `alignment`.
Object* AddPrefabToTarget(Object& parent, const Object& prefab, const Object* alignment = nullptr);
/// The same from the template at a resource path. Null, after a line in the log, when there is none.
Object* AddPrefabToTarget(Object& parent, const std::string& path, const Object* alignment = nullptr);
void AddChildToTarget(Object& parent, Object& child);

/// Depth first; empty without a root.
std::vector<Object*> GetAllChildRecursive(const Ref<Object>& root);
std::vector<Object*> GetChildrensByStartWith(const Object& root, std::string_view prefix);

template <class T>
std::vector<T*> ComponentsOn(const std::vector<Object*>& objects) {
    std::vector<T*> components;
    for (const Object* object : objects) {
        if (T* component = object->GetComponent<T>()) {
            components.push_back(component);
        }
    }
    return components;
}

template <class T>
std::vector<T*> GetAllChildRecursiveByType(const Object& root) {
    return ComponentsOn<T>(root.Descendants());
}

template <class T>
std::vector<T*> GetChildrens(const Object& root) {
    return ComponentsOn<T>(root.Children());
}

/// The object at "UI_Root/Camera".
Ref<Object> GetUICamera();

/// Shows the first `count` objects of a row of marks, and hides the others.
void ShowFirst(const std::vector<Ref<Object>>& marks, int count);

}  // namespace GlobalFunctions
}  // namespace VeskGame
