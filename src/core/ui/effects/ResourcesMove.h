#pragma once

#include <string>

#include "runtime/base/Math.h"
#include "runtime/scene/Routine.h"

namespace VeskGame {

/// Flies its object's children to a point, one after another, and then removes the object.
class ResourcesMove : public Component {
public:
    /// The end position is a point of the world.
    void StartMove(const std::string& spriteName, Vec2 endPosition);

private:
    Routine DestroyLater();
};

}  // namespace VeskGame
