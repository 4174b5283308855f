#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace VeskGame {

/// The base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// True between the request to destroy it and the end of that frame.
    virtual bool IsDoomed() const { return false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<void> life = std::make_shared<char>();
};

/// A handle that owns nothing and reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target) {
        if (target) {
            life = static_cast<const Tracked*>(target)->life;
        }
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) {
            throw std::logic_error("an empty reference was used");
        }
        return *target;
    }

    explicit operator bool() const { return !life.expired(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace VeskGame
