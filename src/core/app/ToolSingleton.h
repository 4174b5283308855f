#pragma once

#include "runtime/base/AppLocal.h"
#include "runtime/base/Ref.h"

namespace VeskGame {

/// The base of a manager that is a plain object, made when it is first asked for.
template <class T>
class ToolSingleton : public Tracked {
public:
    static T& Instance() { return AppLocal<T>(); }

    virtual void Setup() {}
};

}  // namespace VeskGame
