#pragma once

#include <stdexcept>
#include <string>

namespace VeskGame::Sql {

/// A failure reported by the database.
class Error : public std::runtime_error {
public:
    enum class Cause {
        /// Another connection holds the file.
        Locked,
        /// The system refused: no permission, no space, no memory. The file itself may be sound.
        System,
        /// The file is damaged, keyed otherwise, or does not hold what the statement expects.
        Content,
    };

    Error(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

}  // namespace VeskGame::Sql
