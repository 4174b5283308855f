#pragma once

#include <string>
#include <vector>

namespace VeskGame {

/// What a language asks of line breaks beyond the breaker's own rules. Words and phrases are found whatever their
/// case, and a line may still break at their edges.
struct LineBreakRules {
    /// Phrases that no line breaks inside, such as the words of two syllables in Vietnamese.
    std::vector<std::string> keptWhole;
    /// Words that never end a line, such as the prepositions of Russian, which go with the word after them.
    std::vector<std::string> neverEnding;
    /// Words that never start a line, such as the particles that close a sentence in Thai.
    std::vector<std::string> neverStarting;
};

}  // namespace VeskGame
