#pragma once

/// The names under which the four templates are shipped. Raise the version of a save when its tables or its seed rows
/// change: the new file then takes over the rows of the old one.
namespace VeskGame::DatabaseNames {

inline constexpr const char* Save = "ClientRWDB_v2";
inline constexpr const char* Progress = "ClientGateRWDB_v1";
inline constexpr const char* Config = "ClientRODB_v1";
inline constexpr const char* Levels = "ClientGateDB_v1";

}  // namespace VeskGame::DatabaseNames
