/*
 * Keeps a tree of named objects and carries changes of place, activity and doom down it. Adopt,
 * SetActive and Destroy end in Settle, which passes the parent's state down through Inherit, marks
 * the stage's live list as stale and then tells the components. Until a tree hangs under an object
 * on stage, Settle does nothing, so a tree can be built apart without running component code.
 * Transforms are stored relative to the parent, and world values are worked out on each call.
 */
#include "runtime/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/Strings.h"
#include "runtime/scene/Cloner.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {
namespace {

template <class T>
std::vector<T*> NotDoomed(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> items;
    items.reserve(owned.size());
    for (const auto& item : owned) {
        if (!item->IsDoomed()) {
            items.push_back(item.get());
        }
    }
    return items;
}

}  // namespace

std::vector<Object*> Object::Children() const {
    return NotDoomed(children);
}

std::vector<Component*> Object::Components() const {
    return NotDoomed(components);
}

std::vector<Object*> Object::Descendants() const {
    std::vector<Object*> all;
    for (Object* child : Children()) {
        all.push_back(child);
        const auto below = child->Descendants();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

// Each name is matched against direct children only, and the first match that is not doomed
// decides: if two siblings are called Card, Card/Close looks only in the first.
Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (!child->isDoomed && child->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// The root's name is left out: Close in Card in a scene Menu under the root gives Menu/Card/Close.
std::string Object::PathInScene() const {
    const std::string above = parent && parent->parent ? parent->PathInScene() : "";
    return above.empty() ? name : above + "/" + name;
}

Object& Object::AddChild(std::string childName) {
    return Adopt(std::make_unique<Object>(std::move(childName)));
}

Object& Object::Adopt(std::unique_ptr<Object> tree) {
    Object& child = *children.emplace_back(std::move(tree));
    child.parent = this;
    child.Settle();
    return child;
}

void Object::SetParent(Object& newParent) {
    if (!parent || newParent.IsWithin(*this)) {
        throw std::logic_error(name + " cannot be moved under " + newParent.name);
    }
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    // Taken out of its slot before the erase, which would otherwise delete this very object.
    std::unique_ptr<Object> self = std::move(*slot);
    parent->children.erase(slot);
    newParent.Adopt(std::move(self));
}

Object& Object::Clone(Object& newParent) const {
    return newParent.Adopt(Cloner().Clone(*this));
}

void Object::SetActive(bool active) {
    if (isActive != active) {
        isActive = active;
        Settle();
    }
}

void Object::Destroy() {
    isDoomed = true;
    Stage::Current().NoteDoom();
    Settle();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    if (isOnStage) {
        Stage::Current().NoteChange();
        attached.Create();
        attached.AnnounceLiveness();
    }
    return attached;
}

// Parents go before children, since each object reads its parent's finished flags. Doom is only
// ever added here, so moving a doomed object does not revive it.
void Object::Inherit() {
    isOnStage = parent->isOnStage;
    isDoomed = isDoomed || parent->isDoomed;
    isActiveInHierarchy = isActive && parent->isActiveInHierarchy;
    for (const auto& child : children) {
        child->Inherit();
    }
}

// The whole tree takes its new state before any component hears of it, since a component may change it again.
void Object::Settle() {
    if (!parent || !parent->isOnStage) {
        return;
    }
    Inherit();
    Stage::Current().NoteChange();
    // Destroy only marks, so these pointers outlast the handlers, provided none of them makes the
    // stage erase the doomed.
    std::vector<Component*> all;
    CollectComponents(all);
    for (Component* component : all) {
        component->Create();
    }
    for (Component* component : all) {
        component->AnnounceLiveness();
    }
}

// Unlike Components, this keeps the doomed ones, whose change of state and OnRemove are still to
// be handled.
void Object::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components) {
        all.push_back(component.get());
    }
    for (const auto& child : children) {
        child->CollectComponents(all);
    }
}

Affine Object::LocalTransform() const {
    // A tilt of 60 about x shrinks the height, not the width: the swapped pair (0, 60) has the
    // cosines (1, 0.5).
    const Vec2 foreshortening = tilt == Vec2(0) ? Vec2(1) : glm::cos(glm::radians(Vec2(tilt.y, tilt.x)));
    return Affine::From(position, angle, scale * foreshortening);
}

Affine Object::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Object::WorldPosition() const {
    if (!parent) {
        return position;
    }
    // Depth is no part of the 2D transform, so it is summed up the tree: z 2 under a parent at z 3
    // gives 5.
    float z = 0;
    for (const Object* object = this; object; object = object->parent) {
        z += object->position.z;
    }
    return {parent->WorldTransform() * Vec2(position), z};
}

void Object::SetWorldPosition(Vec3 world) {
    position =
        parent ? Vec3(parent->WorldTransform().Inverse() * Vec2(world), world.z - parent->WorldPosition().z) : world;
}

float Object::WorldAngle() const {
    return parent ? parent->WorldAngle() + angle : angle;
}

void Object::SetWorldAngle(float degrees) {
    // 90 in the world under a parent at 30 is stored as 60.
    angle = parent ? degrees - parent->WorldAngle() : degrees;
}

void Object::ResetTransform() {
    position = Vec3(0);
    angle = 0;
    tilt = Vec2(0);
    scale = Vec2(1);
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace VeskGame
