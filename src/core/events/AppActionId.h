/*
 * Names the messages that senders and handlers share, so that neither needs to know the other. The
 * dispatcher is given the text and not the constant, so the spelling of a value, odd or not, is
 * what ties both sides together. The type noted beside an id is a contract that the compiler does
 * not check: the payload travels in a `std::any`, which keeps the exact type it was given.
 */
#pragma once

#include <string_view>

/// The id of every message on the bus, with the type of its payload where it has one.
namespace VeskGame::AppActionId {

using Id = std::string_view;

inline constexpr Id APP_MAIN_READY = "APP_MAIN_READY";
inline constexpr Id APP_PAUSE = "APP_PAUSE";

// Each of these carries a shared_ptr<ChangeSceneData>.
inline constexpr Id SCENE_CHANGE = "SCENE_CHANGE";
// `LoginProxy` hears this and the next one, and only the second decides what the player sees.
inline constexpr Id SCENE_MAIN_LOAD_START = "SCENE_MAIN_LOAD_START";
// Has to carry its data, because `LoginProxy` chooses between editor, ad, first level and menu by
// the `SceneFrom` in it.
inline constexpr Id SCENE_MAIN_LOAD_DONE = "SCENE_MAIN_LOAD_DONE";
inline constexpr Id SCENE_BATTLE_LOAD_START = "SCENE_BATTLE_LOAD_START";
inline constexpr Id SCENE_BATTLE_LOAD_DONE = "SCENE_BATTLE_LOAD_DONE";
inline constexpr Id SCENE_BUILDING_LOAD_START = "SCENE_BUILDING_LOAD_START";
inline constexpr Id SCENE_BUILDING_LOAD_DONE = "SCENE_BUILDING_LOAD_DONE";
inline constexpr Id SCENE_GATE_EDITOR_LOAD_START = "SCENE_GATE_EDITOR_LOAD_START";
inline constexpr Id SCENE_GATE_EDITOR_LOAD_DONE = "SCENE_GATE_EDITOR_LOAD_DONE";

inline constexpr Id ACCOUNT_INFO_CHANGED = "ACCOUNT_INFO_CHANGED";  // ClientRWTableAccount
// A handler must be ready for an empty payload as well.
inline constexpr Id RESOURCE_CHANGED = "RESOURCE_CHANGED";          // ItemDataResChange, or nothing
inline constexpr Id ONLINE_BONUS_CHANGED = "ONLINE_BONUS_CHANGED";
// `DialogConfig` sends it without a payload after a repair, and on hearing it reads the switches
// from the account again.
inline constexpr Id SETTING_CHANGED = "SETTING_CHANGED";
inline constexpr Id THIRD_REWARD_ADS_CHANGED = "THIRD_REWARD_ADS_CHANGED";
inline constexpr Id THIRD_REWARD_ADS_DRAW_DONE = "THIRD_REWARD_ADS_DRAW_DONE";  // WidgetAdRewardData
inline constexpr Id PUSH_ADS_CHANGED = "PUSH_ADS_CHANGED";
inline constexpr Id DAILY_BONUS_CHANGED = "DAILY_BONUS_CHANGED";
inline constexpr Id DAILY_MISSION_CHANGED = "DAILY_MISSION_CHANGED";
inline constexpr Id RECHARGE_CHANGED = "RECHARGE_CHANGED";  // ClientROTablePayPoint
inline constexpr Id REBATE_COIN_CHANGED = "REBATE_COIN_CHANGED";
inline constexpr Id MONTH_CARD_CHANGED = "MONTH_CARD_CHANGED";
inline constexpr Id SUBSCRIPTION_CHANGED = "SUBSCRIPTION_CHANGED";
// Failure comes under the same id, so a handler must read the value before it treats the payment
// as made.
inline constexpr Id PAY_DONE = "PAY_DONE";                        // bool: succeeded
// `LoginProxy` sends a `shared_ptr` to this type, so a handler has to ask for the pointer and not
// for the object.
inline constexpr Id NET_VERSION_CHANGED = "NET_VERSION_CHANGED";  // NetBodyResCheckVersion

inline constexpr Id CLOUD_AUTH_CHANGED = "CLOUD_AUTH_CHANGED";
inline constexpr Id CLOUD_SAVE_CHANGED = "CLOUD_SAVE_CHANGED";
inline constexpr Id CLOUD_LOAD_CHANGED = "CLOUD_LOAD_CHANGED";
inline constexpr Id CLOUD_DELETE_CHANGED = "CLOUD_DELETE_CHANGED";
inline constexpr Id CLOUD_OP_DOING_CHANGED = "CLOUD_OP_DOING_CHANGED";
inline constexpr Id CLOUD_OP_DONE_CHANGED = "CLOUD_OP_DONE_CHANGED";
inline constexpr Id CLOUD_ERROR = "CLOUD_ERROR";  // int

// A vector put into a `std::any` is a value of its own, so later changes to the sender's list
// don't show in it.
inline constexpr Id WAREHOUSE_CHANGED = "WAREHOUSE_CHANGED";            // vector<ClientRWTableWareHouse>
inline constexpr Id DLC_BUY_CHANGED = "DLC_BUY_CHANGED";                // Ref<WidgetDLCListItem>
// The item itself is the payload, which tells the handler which entry of the list was clicked.
inline constexpr Id DLC_CHAPTER_CLICKED = "DLC_CHAPTER_CLICKED";        // Ref<WidgetDLCListItem>
inline constexpr Id NORMAL_CHAPTER_CLICKED = "NORMAL_CHAPTER_CLICKED";  // Ref<WidgetChapterListItem>
inline constexpr Id LEVEL_BACK_CLICKED = "LEVEL_BACK_CLICKED";

inline constexpr Id BATLLE_LEVEL_CHANGED = "BATLLE_LEVEL_CHANGED";
inline constexpr Id BATLLE_LEVEL_RESTART = "BATLLE_LEVEL_CHANGED";
// The next id has no payload noted, so a handler that needs the fail type must take it from a
// message that carries it, such as this one.
inline constexpr Id BATTLE_PLAY_FAIL_WAIT = "BATTLE_PLAY_FAIL_WAIT";  // BattleFailTypes
inline constexpr Id BATTLE_PLAY_FAIL_DONE = "BATTLE_PLAY_FAIL_DONE";
// True for a level that was skipped, so a handler that rewards play has to tell the two apart.
inline constexpr Id BATTLE_PLAY_SUCC = "BATTLE_PLAY_SUCC";  // bool: skipped
inline constexpr Id BATLLE_MANUAL_RESTART_LEVEL = "BATLLE_MANUAL_RESTART_LEVEL";
inline constexpr Id BATLLE_MANUAL_BACK_MAIN = "BATLLE_MANUAL_BACK_MAIN";
inline constexpr Id BATTLE_SHAPE_GROUND_COLLIDER = "BATTLE_SHAPE_GROUND_COLLIDER";  // Ref<WidgetShapeItem>
inline constexpr Id BATTLE_SHAPE_DROP_CHANGED = "BATTLE_SHAPE_DROP_CHANGED";
inline constexpr Id BATLLE_HURT_CHANGED = "BATLLE_HURT_CHANGED";  // BattleFailTypes
inline constexpr Id BATLLE_TIP_CHANGED = "BATLLE_TIP_CHANGED";
// Must be sent as an int: `SendActionWithDelay` would put a float into the payload.
inline constexpr Id BATTLE_PLAY_METEORITE = "BATTLE_PLAY_METEORITE";  // int: difficulty
inline constexpr Id BATTLE_TUTORIAL_START = "BATTLE_TUTORIAL_START";
inline constexpr Id BATTLE_TUTORIAL_NEXT = "BATTLE_TUTORIAL_NEXT";
inline constexpr Id BATTLE_TUTORIAL_CLOSE = "BATTLE_TUTORIAL_CLOSE";

// Send a `std::string`: a bare literal would be stored as a `const char*`.
inline constexpr Id BUILDING_ENTER_ROOM = "BUILDING_ENTER_ROOM";  // string: room id
inline constexpr Id BUILDING_LEAVE_ROOM = "BUILDING_LEAVE_ROOM";
// Carries the table row, while the next two carry the furniture in the scene.
inline constexpr Id BUILDING_FURNITURE_BUY = "BUILDING_FURNITURE_BUY";            // ClientRWTableBuildFurniture
inline constexpr Id BUILDING_FURNITURE_BUILD = "BUILDING_FURNITURE_BUILD";        // Ref<BuildingFurniture>
inline constexpr Id BUILDING_FURNITURE_DONE = "BUILDING_FURNITURE_DONE";          // Ref<BuildingFurniture>
inline constexpr Id BUILDING_SETUP_CAMERA_TOUCH = "BUILDING_SETUP_CAMERA_TOUCH";  // Ref<Object>
inline constexpr Id BUILDING_RESET_CAMERA = "BUILDING_RESET_CAMERA";

// Both selections carry the same item type, so only the id tells a country from a head icon.
inline constexpr Id RANKING_SELECT_COUNTRY = "RANKING_SELECT_COUNTRY";    // Ref<WidgetCodeListItem>
inline constexpr Id RANKING_SELECT_HEADICON = "RANKING_SELECT_HEADICON";  // Ref<WidgetCodeListItem>

inline constexpr Id EDITOR_MODE_FAIL = "EDITOR_MODE_FAIL";  // Callback<>
inline constexpr Id EDITOR_MODE_CHANGED = "EDITOR_MODE_CHANGED";
inline constexpr Id EDITOR_SHAPE_PARAM_CHANGED = "EDITOR_SHAPE_PARAM_CHANGED";
inline constexpr Id EDITOR_SHAPE_DROP_CHANGED = "EDITOR_SHAPE_DROP_CHANGED";

}  // namespace VeskGame::AppActionId
