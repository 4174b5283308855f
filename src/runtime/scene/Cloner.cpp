/*
 * Builds a copy of an object tree in two passes. The first makes all the objects and components
 * and records which copy stands for which original. The second copies the field values, when even
 * a reference to a later sibling can find its counterpart.
 */
#include "runtime/scene/Cloner.h"

#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

std::unique_ptr<Object> Cloner::Clone(const Object& source) {
    auto tree = CopyTree(source);
    // These pairs are not emptied afterwards, so each clone needs a Cloner of its own.
    for (const auto& [original, copy] : components) {
        FieldList(*copy).CopyFrom(FieldList(*original), *this);
    }
    return tree;
}

std::unique_ptr<Object> Cloner::CopyTree(const Object& source) {
    auto copy = std::make_unique<Object>(source.name);
    copy->position = source.position;
    copy->angle = source.angle;
    copy->tilt = source.tilt;
    copy->scale = source.scale;
    copy->size = source.size;
    copy->pivot = source.pivot;
    copy->alpha = source.alpha;
    copy->SetActive(source.IsActive());
    copies[&source] = copy.get();

    for (Component* original : source.Components()) {
        Component& made = copy->Attach(ComponentRegistry::MakeLike(*original));
        made.SetEnabled(original->IsEnabled());
        copies[original] = &made;
        components.emplace_back(original, &made);
    }
    for (const Object* child : source.Children()) {
        copy->Adopt(CopyTree(*child));
    }
    return copy;
}

}  // namespace VeskGame
