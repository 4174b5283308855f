/*
 * Takes a sound's name from a template, and fails the node when no group has it.
 */
#include "runtime/system/SoundName.h"

#include "runtime/base/DataNode.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

void ReadField(const DataNode& node, Object&, SoundName& value) {
    if (!Audio::FindGroup(node.AsText())) {
        node.Fail("unknown sound '" + node.text + "'");
    }
    value.name = node.text;
}

}  // namespace VeskGame
