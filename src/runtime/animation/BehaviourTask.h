#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/scene/FieldList.h"

namespace VeskGame {

enum class TaskStatus { Running, Succeeded, Failed };

/// A field of a task: a value of its own or, when the file says "$name", a variable of the whole tree.
template <class T>
class Shared {
public:
    T& operator*() const { return *value; }
    T* operator->() const { return value.get(); }

private:
    std::shared_ptr<T> value = std::make_shared<T>();
};

/// The variables of one tree. Each takes the type of the first field that uses it.
class TaskVariables {
public:
    TaskVariables(const DataNode* declarations, Object& owner) : declarations(declarations), owner(owner) {}

    template <class T>
    Shared<T> Resolve(const DataNode& field) {
        if (!field.text.starts_with('$')) {
            return WithValue<T>(field);
        }
        std::any& variable = variables[field.text];
        if (!variable.has_value()) {
            variable = WithValue<T>(DeclarationOf(field));
        }
        if (variable.type() != typeid(Shared<T>)) {
            field.Fail("the variable is already used as another type");
        }
        return std::any_cast<Shared<T>>(variable);
    }

    Object& Owner() const { return owner; }

private:
    template <class T>
    Shared<T> WithValue(const DataNode& node) {
        Shared<T> shared;
        ReadField(node, owner, *shared);
        return shared;
    }

    const DataNode& DeclarationOf(const DataNode& field) const;

    const DataNode* declarations;
    Object& owner;
    std::map<std::string, std::any> variables;
};

/// What a file says about one task.
class TaskFields {
public:
    TaskFields(const DataNode& values, TaskVariables& variables) : values(values), variables(variables) {}

    template <class T>
    void Add(const char* name, Shared<T>& field) {
        known.insert(name);
        if (const DataNode* value = values.Find(name)) {
            field = variables.Resolve<T>(*value);
        }
    }

    /// Takes the task's list as its children: exactly `count` of them, or any number.
    void Children(size_t count = 0);

private:
    friend class BehaviourTask;

    const DataNode& values;
    TaskVariables& variables;
    std::set<std::string> known;
    bool hasChildren = false;
};

/// One node of a behaviour tree.
class BehaviourTask {
public:
    using Factory = std::unique_ptr<BehaviourTask> (*)();

    virtual ~BehaviourTask() = default;

    static bool Register(const char* name, Factory factory);
    /// Makes the task, and all beneath it, from `Kind: fields` or `Kind: [children]`. Throws `DataError`.
    static std::unique_ptr<BehaviourTask> Read(const DataNode& node, TaskVariables& variables);

    /// Runs one frame of the task, starting it first unless it is running.
    TaskStatus Tick();
    // These reach every task beneath this one too.
    void Awake();
    void Interrupt();
    void Reset();

protected:
    virtual void Fields(TaskFields&) {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    /// Puts the fields back to their defaults.
    virtual void OnReset() {}

    /// The object that carries the tree.
    Object& Owner() const { return *owner; }

    std::vector<std::unique_ptr<BehaviourTask>> children;

private:
    Ref<Object> owner;
    bool isRunning = false;
};

}  // namespace VeskGame

/// Stands once in the source file of each kind of task.
#define REGISTER_TASK(Type)                                   \
    [[maybe_unused]] static const bool is##Type##Registered = \
        BehaviourTask::Register(#Type, []() -> std::unique_ptr<BehaviourTask> { return std::make_unique<Type>(); })
