#pragma once

// Private to the physics: it names Box2D.

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "runtime/physics/Collider.h"

namespace VeskGame {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// The convex shapes that make up one collider.
using Pieces = std::vector<std::unique_ptr<b2Shape>>;

/// The pieces of a form that `stretch` has scaled, sized so that two forms at rest just touch. None without area.
Pieces CutIntoPieces(const Collider::Form& form, const Affine& stretch);

}  // namespace VeskGame
