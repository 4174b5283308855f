/*
 * Fills a component's fields from template data or from another component. The constructor lets
 * the component name its fields, and Read and CopyFrom then work through that list. Object
 * references are written as paths and resolved against the tree around the owner, so the tree must
 * stand before they are read.
 */
#include "runtime/scene/FieldList.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/base/TypeName.h"
#include "runtime/graphics/Palette.h"

namespace VeskGame {
namespace {

/// The shallowest descendant of that name.
Object* NearestBeneath(const Object& start, std::string_view name, const DataNode& reference) {
    for (std::vector<Object*> level = start.Children(); !level.empty();) {
        const auto count = std::ranges::count(level, name, &Object::name);
        // Only the shallowest level with the name has to be unambiguous; duplicates further down
        // are never reached.
        if (count > 1) {
            reference.Fail(fmt::format("more than one object is named '{}'; give a longer path", name));
        }
        if (count == 1) {
            return *std::ranges::find(level, name, &Object::name);
        }
        std::vector<Object*> below;
        for (const Object* object : level) {
            std::ranges::copy(object->Children(), std::back_inserter(below));
        }
        level = std::move(below);
    }
    return nullptr;
}

// Searches beneath the owner, then beneath each ancestor in turn. Descendants come before the
// starting object itself, so a child that shares its parent's name wins.
Object* Nearest(Object& owner, std::string_view name, const DataNode& reference) {
    for (Object* start = &owner; start; start = start->Parent()) {
        if (Object* found = NearestBeneath(*start, name, reference)) {
            return found;
        }
        if (start->name == name) {
            return start;
        }
    }
    return nullptr;
}

}  // namespace

void ReadField(const DataNode& node, Object&, bool& value) {
    value = node.AsBool();
}

void ReadField(const DataNode& node, Object&, int& value) {
    value = node.AsInt();
}

void ReadField(const DataNode& node, Object&, float& value) {
    value = node.AsFloat();
}

void ReadField(const DataNode& node, Object&, std::string& value) {
    value = node.AsText();
}

void ReadField(const DataNode& node, Object&, Vec2& value) {
    value = node.AsVec2();
}

void ReadField(const DataNode& node, Object&, Vec3& value) {
    value = node.AsVec3();
}

void ReadField(const DataNode& node, Object&, Color& value) {
    value = Palette::Read(node);
}

void ReadField(const DataNode& node, Object& owner, Ref<Object>& value) {
    const auto steps = Split(node.AsText(), '/');
    Object* found = steps.empty() ? nullptr : &owner;
    for (size_t index = 0; found && index < steps.size(); ++index) {
        if (steps[index] == "..") {
            found = found->Parent();
        } else if (steps[index] != ".") {
            // Only a first step may climb to find its name. "Panel/Icon" looks for Panel around
            // the owner, then for Icon beneath it; "../Panel" looks for Panel beneath the parent
            // alone. A ".." above the root gives null, which ends the loop.
            found = index == 0 ? Nearest(owner, steps[0], node) : NearestBeneath(*found, steps[index], node);
        }
    }
    if (!found) {
        node.Fail(fmt::format("no object at '{}'", node.text));
    }
    value = found;
}

void FailMissingComponent(const DataNode& node, const std::type_info& type) {
    node.Fail(fmt::format("'{}' has no {}", node.text, TypeName(type)));
}

FieldList::FieldList(Component& component) : component(component) {
    component.Fields(*this);
}

void FieldList::OnRead(const char* name, std::function<void(const DataNode&)> reader) {
    Remember({.name = name, .read = std::move(reader)});
}

void FieldList::Remember(Field field) {
    fields.push_back(std::move(field));
}

void FieldList::Read(const DataNode& values) {
    // Keys are checked before any field is read, so that a misspelt one is reported instead of
    // ignored. "enabled" is accepted for every component, without being listed as a field.
    for (const DataNode& value : values.AsMap()) {
        if (value.key == "enabled") {
            component.SetEnabled(value.AsBool());
        } else if (std::ranges::none_of(fields, [&](const Field& field) { return value.key == field.name; })) {
            value.Fail(fmt::format("{} has no field '{}'", values.key, value.key));
        }
    }
    for (const Field& field : fields) {
        // A null value counts as absent: an optional field keeps what it has, and a required one
        // fails.
        if (const DataNode* value = values.Find(field.name); value && !value->IsNull()) {
            field.read(*value);
        } else if (field.isRequired) {
            values.Fail(fmt::format("{} needs '{}'", values.key, field.name));
        }
    }
}

void FieldList::CopyFrom(const FieldList& source, const Cloner& cloner) {
    // Fields are paired by position, so both components must be of one class and name the same
    // fields in the same order. Those without a copy function are left alone.
    for (size_t index = 0; index < fields.size(); ++index) {
        if (fields[index].copy) {
            fields[index].copy(source.fields[index].value, fields[index].value, cloner);
        }
    }
}

}  // namespace VeskGame
