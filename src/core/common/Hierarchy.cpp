/*
 * Builds and searches the scene's object tree. Both ways of adding a prefab produce a detached
 * tree, by cloning or from a template, and hand it to `Place`, which sets the local transform
 * before the parent takes ownership. The other helpers move a child, list objects, switch a row of
 * marks, or keep the UI camera after its first lookup.
 */
#include "core/common/Hierarchy.h"

#include "runtime/base/AppLocal.h"
#include "runtime/scene/Cloner.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {
namespace {

struct UICameraCache {
    Ref<Object> camera;
};

/// The tree is placed before it joins the scene, so that its components find it where it belongs.
Object* Place(std::unique_ptr<Object> tree, Object& parent, const Object* alignment) {
    if (!tree) {
        return nullptr;
    }
    tree->ResetTransform();
    if (alignment) {
        tree->position = alignment->position;
        tree->angle = alignment->angle;
        tree->scale = alignment->scale;
    }
    return &parent.Adopt(std::move(tree));
}

}  // namespace

inline namespace GlobalFunctions {

Object* AddPrefabToTarget(Object& parent, const Object& prefab, const Object* alignment) {
    return Place(Cloner().Clone(prefab), parent, alignment);
}

Object* AddPrefabToTarget(Object& parent, const std::string& path, const Object* alignment) {
    return Place(Templates::Build(path), parent, alignment);
}

void AddChildToTarget(Object& parent, Object& child) {
    child.SetParent(parent);
    child.ResetTransform();
}

std::vector<Object*> GetAllChildRecursive(const Ref<Object>& root) {
    return root ? root->Descendants() : std::vector<Object*>();
}

std::vector<Object*> GetChildrensByStartWith(const Object& root, std::string_view prefix) {
    // `auto` makes this a copy of the list, so the erasing below leaves the tree untouched.
    auto children = root.Children();
    std::erase_if(children, [prefix](const Object* child) { return !child->name.starts_with(prefix); });
    return children;
}

Ref<Object> GetUICamera() {
    Ref<Object>& camera = AppLocal<UICameraCache>().camera;
    // An empty result is not final: the search is repeated at the next call.
    if (!camera) {
        camera = Stage::Current().Find("UI_Root/Camera");
    }
    return camera;
}

void ShowFirst(const std::vector<Ref<Object>>& marks, int count) {
    // With three marks, a count of 2 shows indexes 0 and 1 and hides 2; zero or less hides them
    // all.
    for (int index = 0; index < std::ssize(marks); ++index) {
        SetActive(marks[index], index < count);
    }
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
