/*
 * Writes each step of a probe's life into one list shared by all probes, so tests can compare the
 * order of steps across objects.
 */
#include "runtime/scene/Probe.h"

#include <utility>

#include "runtime/base/AppLocal.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

struct Steps {
    std::vector<std::string> taken;
};

}  // namespace

REGISTER_COMPONENT(Probe);

std::vector<std::string> Probe::TakeSteps() {
    return std::exchange(AppLocal<Steps>().taken, {});
}

void Probe::Fields(FieldList& fields) {
    fields.Add("number", number);
    fields.Optional("target", target);
    fields.Add("peers", peers);
}

void Probe::OnCreate() {
    Note(target ? "create, sees " + target->name : "create");
}

void Probe::OnTick() {
    // Noted before the callback, so a tick shows up even when the callback throws.
    Note("tick");
    onTick();
}

void Probe::Note(const std::string& step) const {
    AppLocal<Steps>().taken.push_back(Owner().name + " " + step);
}

}  // namespace VeskGame
