#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace VeskGame {

/// A Java object or class, by the handle under which the Android layer keeps it alive.
struct JavaObject {
    std::intptr_t handle = 0;

    bool operator==(const JavaObject&) const = default;
};

/// An argument or a result of a Java call; the first alternative is void or null.
using JavaValue = std::variant<std::monostate, int, float, std::string, JavaObject>;

/// The way into the Java side of an Android application. No other platform provides it.
class JavaCalls {
public:
    using Arguments = std::vector<JavaValue>;

    virtual ~JavaCalls() = default;

    virtual JavaObject CurrentActivity() = 0;
    virtual JavaObject FindClass(const std::string& className) = 0;
    /// An object made by the constructor without arguments.
    virtual JavaObject Construct(const std::string& className) = 0;

    virtual JavaValue CallStatic(JavaObject javaClass, const std::string& method, const Arguments& arguments) = 0;
    virtual JavaValue Call(JavaObject object, const std::string& method, const Arguments& arguments) = 0;
    virtual JavaValue GetField(JavaObject object, const std::string& field) = 0;

    /// Returns at once; the action runs later, on the activity's UI thread.
    virtual void RunOnUiThread(JavaObject activity, std::function<void()> action) = 0;
};

}  // namespace VeskGame
