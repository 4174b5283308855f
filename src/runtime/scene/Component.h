#pragma once

#include "runtime/base/Ref.h"

namespace VeskGame {

class Collider;
class DrawList;
class FieldList;
class Object;
class Overlay;
struct Collision;
struct Placement;

/// A piece of behaviour on an object. The runtime calls its steps; docs/architecture.md says in which order.
class Component : public Tracked {
public:
    /// Names what a template may set and what a clone copies.
    virtual void Fields(FieldList&) {}

    /// Runs inside instantiation, hidden or not, once the whole tree is built and its references are set.
    virtual void OnCreate() {}
    /// Run when the component becomes live, also by being made so, and when it stops being live.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Runs once, before the first tick, and never inside the call that made or showed the object.
    virtual void OnBegin() {}
    virtual void OnTick() {}
    /// The step of tweens and animations, after every tick.
    virtual void OnAnimate() {}
    virtual void OnLateTick() {}
    /// Places things just before they are drawn. Like drawing, it does not wait for `OnBegin`.
    virtual void OnLayout() {}
    virtual void OnRemove() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

    /// Changes where and how the object and all beneath it are drawn.
    virtual void OnPlace(Placement&) const {}
    virtual void OnDraw(DrawList&) {}
    virtual void OnOverlay(Overlay&) {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnParticleCollision(Object& /*hit*/) {}

    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, not doomed, and on an object that is active in the hierarchy.
    bool IsLive() const;
    bool HasBegun() const { return hasBegun; }

    /// Takes this component alone off its object, at the end of the frame.
    void Destroy();
    bool IsDoomed() const override;

private:
    friend class Object;
    friend class Stage;

    void Create();
    void AnnounceLiveness();

    Object* owner = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool wasLive = false;
    bool hasBegun = false;
    bool isDoomed = false;
    bool isRemoved = false;
};

}  // namespace VeskGame
