/*
 * Names the platforms, scenes, analytics events, shapes, skeletons and tutorial levels, and the
 * modes of play and editing, in one place. The constants are inline, so that the source files
 * share one object of each.
 */
#pragma once

/// The constants of play and of the scenes that several features share.
namespace VeskGame::GlobalConsts {

inline constexpr int PLATFORM_UNKNOWN = 0;
inline constexpr int PLATFORM_ANDROID = 1;
inline constexpr int PLATFORM_IOS = 2;

// Comparing two of these with == compares addresses, so one side must be a std::string for the
// text to count.
inline constexpr const char* Scene_Main = "Scene_Main";
inline constexpr const char* Scene_Battle = "Scene_Battle";
inline constexpr const char* Scene_GateEditor = "Scene_GateEditor";
inline constexpr const char* Scene_Building = "Scene_Building";

inline constexpr const char* ANALYTICS_EVENT_FirstBattle = "first_battle";
inline constexpr const char* ANALYTICS_EVENT_DLCPrefix = "dlc_";
inline constexpr const char* ANALYTICS_EVENT_LevelPrefix = "level_";
inline constexpr const char* ANALYTICS_EVENT_WinPrefix = "win_";

inline constexpr const char* Battle_Shape_ID_Target = "30400001";
inline constexpr const char* Battle_Shape_ID_Egg = "30400006";

inline constexpr const char* Egg_Skeleton_Broken = "02";
inline constexpr const char* Fish_Skeleton_Normal = "01";
inline constexpr const char* Fish_Skeleton_Found = "02";

inline constexpr int TutorialLevel1 = 1;
inline constexpr int TutorialLevelSwitchList = 2;
inline constexpr int TutorialLevelMeteorite = 41;

// Each enum here starts with Unknown, so a value-initialised one is Unknown.
enum class SceneFromTypes { Unknown, StartUp, Lobby, Battle, GateEditor };
enum class ReviveTypes { Unknown, WatchAd, Diamond };
enum class BattleFailTypes { Unknown, Fall, HurtChainsaw, HurtEgg, LackPrey };
enum class EditorModeTypes { Unknown, LevelMode, FixedMode, PlayMode, VerifyMode };
enum class EditorMakeTypes { Unknown, Normal, MakeTargetBtn };
// The numbers part from those of EditorModeTypes after PlayMode: VerifyMode is 5 here and 4 there,
// so a cast between the two would change the mode.
enum class BattleModeTypes { Unknown, LevelMode, FixedMode, PlayMode, TipMode, VerifyMode };

}  // namespace VeskGame::GlobalConsts
