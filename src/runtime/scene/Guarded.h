#pragma once

#include <exception>

#include "runtime/base/FatalError.h"

namespace VeskGame {

class Component;

void LogEscaped(const std::exception& exception, const Component& component, const char* step);

/// Runs a step of a component. An exception that leaves it is logged, and the frame goes on.
template <class Step>
void Guarded(const Component& component, const char* stepName, Step&& step) {
    try {
        step();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& exception) {
        LogEscaped(exception, component, stepName);
    }
}

}  // namespace VeskGame
