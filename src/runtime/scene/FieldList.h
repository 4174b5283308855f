#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/base/DataNode.h"
#include "runtime/base/EnumNames.h"
#include "runtime/scene/Cloner.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

// How each type of field is read from a template. A component with a type of its own adds an overload.

void ReadField(const DataNode& node, Object& owner, bool& value);
void ReadField(const DataNode& node, Object& owner, int& value);
void ReadField(const DataNode& node, Object& owner, float& value);
void ReadField(const DataNode& node, Object& owner, std::string& value);
void ReadField(const DataNode& node, Object& owner, Vec2& value);
void ReadField(const DataNode& node, Object& owner, Vec3& value);
void ReadField(const DataNode& node, Object& owner, Color& value);
/// "." is the owner and ".." its parent. Any other path begins at the nearest object of its first name: beneath the
/// owner if there is one, else beneath its parent, and so on outwards.
void ReadField(const DataNode& node, Object& owner, Ref<Object>& value);

[[noreturn]] void FailMissingComponent(const DataNode& node, const std::type_info& type);

template <class T>
void ReadField(const DataNode& node, Object& owner, Ref<T>& value) {
    Ref<Object> holder;
    ReadField(node, owner, holder);
    value = holder->GetComponent<T>();
    if (!value) {
        FailMissingComponent(node, typeid(T));
    }
}

template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
void ReadField(const DataNode& node, Object&, Enum& value) {
    const auto parsed = ParseEnum<Enum>(node.AsText());
    if (!parsed) {
        node.Fail("unknown choice '" + node.text + "'");
    }
    value = *parsed;
}

template <class T>
void ReadField(const DataNode& node, Object& owner, std::optional<T>& value) {
    ReadField(node, owner, value.emplace());
}

template <class T>
void ReadField(const DataNode& node, Object& owner, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.AsList()) {
        ReadField(item, owner, values.emplace_back());
    }
}

// How each type of field is copied into a clone.

template <class T>
void CopyField(const T& from, T& to, const Cloner&) {
    to = from;
}

template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, const Cloner& cloner) {
    to = cloner.Counterpart(from.Get());
}

template <class T>
void CopyField(const std::vector<T>& from, std::vector<T>& to, const Cloner& cloner) {
    to.resize(from.size());
    for (size_t index = 0; index < from.size(); ++index) {
        CopyField(from[index], to[index], cloner);
    }
}

/// The fields that one component names in its `Fields`, for loading it from a template and for cloning it.
class FieldList {
public:
    explicit FieldList(Component& component);

    /// A value, which keeps its default when the template is silent.
    template <class T>
    void Add(const char* name, T& value) {
        Remember(name, value, false);
    }

    /// A reference that the template must give.
    template <class T>
    void Add(const char* name, Ref<T>& reference) {
        Remember(name, reference, true);
    }

    /// A reference that the template may leave out.
    template <class T>
    void Optional(const char* name, Ref<T>& reference) {
        Remember(name, reference, false);
    }

    /// State that a clone copies and a template cannot set.
    template <class T>
    void Keep(T& value) {
        Remember({.name = "", .value = &value, .copy = &Copy<T>});
    }

    /// Hands a template's value to the component, to check it or to set other fields from it. Nothing is cloned.
    /// Fields are read in the order in which they are named, and one name may be used more than once.
    void OnRead(const char* name, std::function<void(const DataNode&)> reader);

    void Read(const DataNode& values);
    void CopyFrom(const FieldList& source, const Cloner& cloner);

private:
    struct Field {
        const char* name;
        bool isRequired = false;
        void* value = nullptr;
        std::function<void(const DataNode&)> read;
        void (*copy)(const void* from, void* to, const Cloner& cloner) = nullptr;
    };

    template <class T>
    static void Copy(const void* from, void* to, const Cloner& cloner) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), cloner);
    }

    template <class T>
    void Remember(const char* name, T& value, bool isRequired) {
        const auto read = [this, &value](const DataNode& node) { ReadField(node, component.Owner(), value); };
        Remember({name, isRequired, &value, read, &Copy<T>});
    }
    void Remember(Field field);

    Component& component;
    std::vector<Field> fields;
};

}  // namespace VeskGame
