/*
 * Builds a tree of tasks from parsed data and passes calls down it. Read finds the kind in the
 * registry, lets the new task declare its fields or children, and recurses with the same
 * variables, so that equal "$name" fields end up sharing one value. Tick runs just the task it is
 * called on, while Awake, Interrupt and Reset go on to the children.
 */
#include "runtime/animation/BehaviourTask.h"

#include <fmt/format.h>

namespace VeskGame {
namespace {

// Built on first use, because REGISTER_TASK calls in during static initialisation, whose order
// across source files is not fixed.
std::map<std::string, BehaviourTask::Factory>& Factories() {
    static std::map<std::string, BehaviourTask::Factory> factories;
    return factories;
}

}  // namespace

const DataNode& TaskVariables::DeclarationOf(const DataNode& field) const {
    const DataNode* declaration = declarations ? declarations->Find(field.text.substr(1)) : nullptr;
    if (!declaration) {
        field.Fail(fmt::format("unknown variable '{}'", field.text));
    }
    return *declaration;
}

void TaskFields::Children(size_t count) {
    if (count != 0 && values.AsList().size() != count) {
        values.Fail(fmt::format("'{}' takes {} tasks", values.key, count));
    }
    hasChildren = true;
}

bool BehaviourTask::Register(const char* name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<BehaviourTask> BehaviourTask::Read(const DataNode& node, TaskVariables& variables) {
    if (node.AsMap().size() != 1) {
        node.Fail("a task is one kind, with its fields or its children");
    }
    const DataNode& values = node.items.front();
    const auto factory = Factories().find(values.key);
    if (factory == Factories().end()) {
        values.Fail(fmt::format("unknown task '{}'", values.key));
    }
    auto task = factory->second();
    task->owner = variables.Owner();
    TaskFields fields(values, variables);
    // Must come before the loop: it fills `known` and `hasChildren`, which decide whether the
    // items are read as tasks or checked as field names.
    task->Fields(fields);
    for (const DataNode& item : fields.hasChildren ? values.AsList() : values.AsMap()) {
        if (fields.hasChildren) {
            task->children.push_back(Read(item, variables));
        } else if (!fields.known.contains(item.key)) {
            item.Fail(fmt::format("unknown field '{}'", item.key));
        }
    }
    return task;
}

TaskStatus BehaviourTask::Tick() {
    if (!isRunning) {
        OnStart();
    }
    const TaskStatus status = OnUpdate();
    // A task that has ended goes through OnStart again at its next Tick.
    isRunning = status == TaskStatus::Running;
    return status;
}

void BehaviourTask::Awake() {
    OnAwake();
    for (const auto& child : children) {
        child->Awake();
    }
}

void BehaviourTask::Interrupt() {
    isRunning = false;
    for (const auto& child : children) {
        child->Interrupt();
    }
}

void BehaviourTask::Reset() {
    isRunning = false;
    OnReset();
    for (const auto& child : children) {
        child->Reset();
    }
}

}  // namespace VeskGame
