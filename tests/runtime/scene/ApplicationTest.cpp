#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/scene/Application.h"

namespace VeskGame {
namespace {

/// Sets environment variables, or takes them away, for as long as it lives.
class Environment {
public:
    using Values = std::map<std::string, std::optional<std::string>>;

    explicit Environment(const Values& values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
            Set(name, value);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) {
            Set(name, value);
        }
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    Values saved;
};

TEST(RunInWindow, ARefusalBeforeTheWindowIsShownInABoxWhenTheGameWasStartedFromADesktop) {
    struct Case {
        std::optional<std::string> terminal;
        std::vector<std::string> shown;
    };
    for (const auto& [terminal, expected] :
         {Case{std::nullopt, {"the folder for saved games cannot be made"}}, Case{"xterm", {}}}) {
        // No folder can be made under this home, whoever runs the test.
        const Environment environment({{"HOME", "/proc/self"},
                                       {"XDG_DATA_HOME", std::nullopt},
                                       {"XDG_CURRENT_DESKTOP", "GNOME"},
                                       {"TERM", terminal}});
        Application application({.title = "Tovalin Up", .organisation = "VeskGame", .name = "TovalinUp"});
        std::vector<std::string> shown;
        application.SetErrorBox([&shown](const std::string& message) { shown.push_back(message); });
        EXPECT_EQ(application.RunInWindow(), EXIT_FAILURE);
        EXPECT_EQ(shown, expected) << terminal.value_or("no terminal");
    }
}

}  // namespace
}  // namespace VeskGame
