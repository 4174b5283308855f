/*
 * Creates a badge for the piece carried by each build message and destroys them all when the room
 * is left. States holds the badges in between, including those that have hidden themselves because
 * their piece is done.
 */
#include "economy/rooms/WidgetFurnitureStateRoot.h"

#include "core/common/Hierarchy.h"
#include "core/events/MessageBus.h"
#include "economy/rooms/BuildingFurniture.h"
#include "economy/rooms/WidgetFurnitureState.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetFurnitureStateRoot);

void WidgetFurnitureStateRoot::Fields(FieldList& fields) {
    fields.Add("goRoot", goRoot);
    fields.Add("badgeTemplate", badgeTemplate);
}

void WidgetFurnitureStateRoot::OnBegin() {
    WidgetBase::OnBegin();
    AddAction(AppActionId::BUILDING_FURNITURE_BUILD, this, &WidgetFurnitureStateRoot::OnFurnitureBuild);
    AddAction(AppActionId::BUILDING_LEAVE_ROOM, this, &WidgetFurnitureStateRoot::OnLeaveRoom);
}

void WidgetFurnitureStateRoot::OnFurnitureBuild(const Message& message) {
    const Ref<Object> badge = AddPrefabToTarget(*goRoot, badgeTemplate.path);
    const Ref<WidgetFurnitureState> state = badge->GetComponent<WidgetFurnitureState>();
    // The piece is assigned before Refresh, which dereferences Furniture without a check.
    state->Furniture = message.As<Ref<BuildingFurniture>>();
    state->Refresh();
    States.push_back(state);
}

void WidgetFurnitureStateRoot::OnLeaveRoom() {
    for (const auto& state : States) {
        state->Owner().Destroy();
    }
    // Clearing the vector keeps the next room from starting with references to destroyed badges.
    States.clear();
}

}  // namespace VeskGame
