#pragma once

#include <optional>

#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

enum class BodyKind {
    Static,
    /// Moved by code and by its velocity, never by forces.
    Kinematic,
    Dynamic,
};

/// Makes a rigid body of the colliders on its object, of which it needs one. It follows a transform that code sets.
class Body : public Component {
public:
    /// What the body is made of.
    struct Matter {
        /// Without a mass it weighs its density for each square unit.
        std::optional<float> mass;
        float density = 1;
        float linearDamping = 0;
        float angularDamping = 0.05f;

        bool operator==(const Matter&) const = default;
    };

    void Fields(FieldList& fields) override;
    void OnPlace(Placement& placement) const override;

    BodyKind Kind() const { return kind; }
    void SetKind(BodyKind newKind);

    /// A body that is not simulated touches nothing. It comes back awake and without speed.
    bool IsSimulated() const { return isSimulated; }
    void SetSimulated(bool simulated);

    /// Units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 newVelocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return angularVelocity; }

    /// A static body always sleeps.
    bool IsSleeping() const { return isSleeping || kind == BodyKind::Static; }

    Matter matter;

private:
    friend class Solid;

    /// The object's place before and after the last step.
    struct Stride {
        Vec2 from;
        Vec2 to;
        float turn;
    };

    void Restart(Vec2 startVelocity);

    BodyKind kind = BodyKind::Dynamic;
    bool isSimulated = true;
    Vec2 velocity{0};
    float angularVelocity = 0;
    bool isSleeping = false;
    bool isRestarted = false;
    std::optional<Stride> stride;
};

}  // namespace VeskGame
