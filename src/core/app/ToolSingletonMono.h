#pragma once

#include "runtime/base/AppLocal.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// The base of a manager that is a component of the first scene. The first one created is the instance.
template <class T>
class ToolSingletonMono : public Component {
public:
    /// Null until one has been created.
    static T* Instance() { return AppLocal<Registered>().instance.Get(); }

    void OnCreate() override {
        if (!Instance()) {
            AppLocal<Registered>().instance = static_cast<T*>(this);
        }
    }

    virtual void Setup() {}

private:
    struct Registered {
        Ref<T> instance;
    };
};

}  // namespace VeskGame
