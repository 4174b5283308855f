/*
 * Keeps a body's settings and motion, and draws it part way along its last stride; a change of
 * kind, simulation or velocity goes through Restart, which drops that stride.
 */
#include "runtime/physics/Body.h"

#include "runtime/graphics/Placement.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(Body);

void Body::Fields(FieldList& fields) {
    fields.Add("kind", kind);
    fields.Add("simulated", isSimulated);
    fields.Add("velocity", velocity);
    fields.Add("mass", matter.mass);
    fields.Add("density", matter.density);
    fields.Add("linearDamping", matter.linearDamping);
    fields.Add("angularDamping", matter.angularDamping);
}

void Body::OnPlace(Placement& placement) const {
    // An object that code has moved since the step is drawn where it was put.
    if (stride && stride->to == Vec2(Owner().WorldPosition())) {
        // At a step share of 0.25, back is 0.75: a stride from x 0 to 10 is drawn at 2.5, with
        // three quarters of its turn undone.
        const float back = 1 - Physics::StepShare();
        // Moving to the origin first makes it turn about its own place.
        placement.toWorld = Affine::From(glm::mix(stride->to, stride->from, back), -stride->turn * back) *
                            Affine::From(-stride->to) * placement.toWorld;
    }
}

void Body::SetKind(BodyKind newKind) {
    if (kind != newKind) {
        kind = newKind;
        Restart(Vec2(0));
    }
}

void Body::SetSimulated(bool simulated) {
    if (isSimulated != simulated) {
        isSimulated = simulated;
        Restart(Vec2(0));
    }
}

// Even an equal velocity wakes the body and stops its spin.
void Body::SetVelocity(Vec2 newVelocity) {
    Restart(newVelocity);
}

void Body::Restart(Vec2 startVelocity) {
    velocity = startVelocity;
    angularVelocity = 0;
    isSleeping = false;
    isRestarted = true;
    stride.reset();
}

}  // namespace VeskGame
