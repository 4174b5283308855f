#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/Math.h"
#include "runtime/base/Ref.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// A named place in a scene, which owns its components and its children.
class Object final : public Tracked {
public:
    explicit Object(std::string name) : name(std::move(name)) {}

    std::string name;
    /// In the parent's space, y up. In the world a smaller z is in front.
    Vec3 position{0};
    /// Degrees counter-clockwise.
    float angle = 0;
    /// Degrees about the x and the y axis, which on a flat screen only foreshorten.
    Vec2 tilt{0};
    Vec2 scale{1};
    /// The box that the object's sprite, label, hit box or panel fills; zero when it has none.
    Vec2 size{0};
    /// Where in the box the object's origin lies, as shares from the bottom left.
    Vec2 pivot{0.5f};
    /// The opacity of the object and of all beneath it.
    float alpha = 1;

    Object* Parent() const { return parent; }
    /// A snapshot, without the doomed ones, so the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// Depth first: each child, followed by its own descendants.
    std::vector<Object*> Descendants() const;
    /// The descendant at a path of names, such as "Card/Close", or null.
    Object* Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    std::string PathInScene() const;

    Object& AddChild(std::string childName);
    /// Takes over a tree that was built apart, and runs the `OnCreate` and `OnActivate` of its components.
    Object& Adopt(std::unique_ptr<Object> tree);
    /// Makes the object the last child of another. Its local transform stays.
    void SetParent(Object& newParent);
    /// A copy of the object's live state, as the last child of `newParent`.
    Object& Clone(Object& newParent) const;

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// The object stops at once, and is gone at the end of the frame.
    void Destroy();
    bool IsDoomed() const override { return isDoomed; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->isDoomed) {
                return match;
            }
        }
        return nullptr;
    }

    /// The first one on the object itself or, depth first, beneath it.
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (size_t index = 0; !match && index < children.size(); ++index) {
            match = children[index]->isDoomed ? nullptr : children[index]->GetComponentInChildren<T>();
        }
        return match;
    }

    /// The nearest one on the object itself or above it.
    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParents<T>();
    }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    Component& Attach(std::unique_ptr<Component> component);
    /// A snapshot, without the doomed ones.
    std::vector<Component*> Components() const;

    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    /// Position 0, no rotation, scale 1.
    void ResetTransform();

    /// The box in the object's own space, and its upright bounds in the world.
    Rect Box() const { return {-size * pivot, size * (1.0f - pivot)}; }
    Rect WorldBox() const { return WorldTransform() * Box(); }

private:
    friend class Stage;

    void Inherit();
    void Settle();
    void CollectComponents(std::vector<Component*>& all) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isOnStage = false;
    bool isDoomed = false;
};

/// Shows or hides an object that a template may leave out.
void SetActive(const Ref<Object>& object, bool active);

}  // namespace VeskGame
