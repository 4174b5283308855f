#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/scene/Object.h"

namespace VeskGame {

/// Copies a tree of objects with the present values of its components' fields.
class Cloner {
public:
    std::unique_ptr<Object> Clone(const Object& source);

    /// The copy of something inside the cloned tree; anything else stands for itself.
    template <class T>
    T* Counterpart(T* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unique_ptr<Object> CopyTree(const Object& source);

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace VeskGame
