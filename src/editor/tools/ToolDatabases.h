#pragma once

namespace VeskGame {

/// Where the bake puts the databases of the tools, beneath the asset folder, and under which names.
namespace ToolDatabases {

inline constexpr const char* ScreenshotFolder = "VeskGame/Screenshot/DB";
inline constexpr const char* ScreenshotName = "ScreenshotRODB";
inline constexpr const char* BuildFolder = "VeskGame/AutoBuild/DB";
inline constexpr const char* BuildName = "BuildRODB_v1";

}  // namespace ToolDatabases

}  // namespace VeskGame
