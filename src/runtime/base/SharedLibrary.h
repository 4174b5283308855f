#pragma once

#include <string>

namespace VeskGame {

/// A library of the system that the game opens when it first needs it. Every library that the game is linked with
/// is loaded, and its names bound, before `main` begins, and each one loaded makes the next ones slower to bind; those
/// that the launch picture does without are opened this way, so that the picture comes up sooner. A library stays
/// open until the process ends, since it may have registered itself with others.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Whether the library and every function asked of it so far were found.
    bool IsComplete() const { return fault.empty(); }
    /// What could not be found, for a message.
    const std::string& Fault() const { return fault; }

    /// The function of that name in the library or in those it uses; null when there is none, which `Fault` then
    /// tells.
    template <class Function>
    Function Find(const char* name) {
        return reinterpret_cast<Function>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name);

    std::string fileName;
    void* handle = nullptr;
    std::string fault;
};

}  // namespace VeskGame

/// Declares a member of the same name and type as the library function `name`, found in `library` as it is made.
/// The header of the library declares the function, and nothing links it.
#define LATE_BOUND(library, name) decltype(&::name) name = (library).Find<decltype(&::name)>(#name)
