#pragma once

#include <string>

namespace VeskGame {

class Object;
struct DataNode;

/// A template's field that names a sound group, which must exist.
struct SoundName {
    std::string name;
};

void ReadField(const DataNode& node, Object& owner, SoundName& value);

}  // namespace VeskGame
