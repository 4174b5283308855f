/*
 * Names the ids and codes that table rows hold, so that the game compares against one definition.
 * Missions, items and chapters have text ids, while the gate ids are integers.
 */
#pragma once

/// The ids and the numeric codes that are stored in table columns.
namespace VeskGame::TableConsts {

inline constexpr int Gate_Id_Normal = 10000000;
inline constexpr int Gate_Id_Mission = 11000000;

inline constexpr const char* Mission_Id_Win_Times = "30000001";
inline constexpr const char* Mission_Id_Cost_Coin = "30000002";
inline constexpr const char* Mission_Id_Cost_Star = "30000003";
inline constexpr const char* Mission_Id_Cost_Hint = "30000004";
inline constexpr const char* Mission_Id_Cost_GoldHint = "30000005";
inline constexpr const char* Mission_Id_Recharge = "30000006";
inline constexpr const char* Mission_Id_First_Recharge = "30000007";

// These are plain C strings. Compare them through `std::string` or `std::string_view`, as `IsCoin`
// does, since `==` between two pointers compares addresses.
inline constexpr const char* Item_Id_Coin = "20000001";
inline constexpr const char* Item_Id_Star = "20000002";
inline constexpr const char* Item_Id_Hint = "20000003";
inline constexpr const char* Item_Id_GoldHint = "20000004";

inline constexpr const char* DefaultChapterIdNormal = "19000001";
inline constexpr const char* DefaultChapterIdDLC = "19100001";

// The enumerators are numbered from 0 in the order written, so `Building` is 4. Inserting or
// reordering one would change what stored numbers mean; a new one belongs at the end.
enum class SceneTypes { Invalid, Main, Battle, GateEditor, Building };
enum class SceneChangeReasonTypes { Unknown, StartUp, UnlockDLC };
enum class ItemChangeReasonTypes { Unknown, Purchase, Exchange, Reward, ToUseCost };
// Zero is a real value here, `Once`, not an unknown one.
enum class MissionTypes { Once, Repeat };
enum class MonthCardTypes { None, Month, Quarter, HalfYear, Year };
enum class PriceTypes { Unknown, Coin, Star };
enum class ItemTypes { Skin, Resource };
enum class GateTypes { Unknown, Normal, DLC };
enum class BodyTypes { Unknown, Fixed, Dynamic };
enum class SkinTypes { Unknown, Face, Theme, Background };
enum class BackgroundTypes { Unknown, Repeat, NoRepeat };

}  // namespace VeskGame::TableConsts
