#pragma once

#include <string>
#include <vector>

#include "runtime/base/Callback.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

/// A component that writes down its steps, and runs in them whatever a test gives it.
class Probe : public Component {
public:
    /// The steps of all probes since the last call, as "object step".
    static std::vector<std::string> TakeSteps();

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnActivate() override { Note("activate"); }
    void OnBegin() override { Note("begin"); }
    void OnTick() override;
    void OnLateTick() override { Note("late"); }
    void OnRemove() override { Note("remove"); }

    int number = 0;
    Ref<Object> target;
    std::vector<Ref<Probe>> peers;
    Callback<> onTick;

private:
    void Note(const std::string& step) const;
};

}  // namespace VeskGame
