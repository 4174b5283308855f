/*
 * Starts the scene's tune by its group name whenever the component's object becomes active.
 */
#include "runtime/system/Music.h"

#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

REGISTER_COMPONENT(Music);

void Music::Fields(FieldList& fields) {
    fields.Add("group", group);
}

void Music::OnActivate() {
    Audio::Play(group.name);
}

}  // namespace VeskGame
