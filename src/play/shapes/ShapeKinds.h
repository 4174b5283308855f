#pragma once

#include <string>
#include <vector>

namespace VeskGame {

/// One kind of shape: its file `Shapes/Kinds/<name>`, whose name is also that of its tile in every theme, and the
/// rows of its monster and of its stone twin in the shape table, whose templates `Shape/<id>` both name the kind.
struct ShapeKind {
    std::string name;
    std::string monsterId;
    std::string stoneId;
};

namespace ShapeKinds {

inline constexpr const char* Folder = "Shapes/Kinds/";

/// The kinds of the monsters, in the order of the shape table. Throws `FatalError` that names each kind file that no
/// row of the table is made of, each monster whose template names no kind file, each monster without its stone twin
/// (the id with 302 in place of 301), and each of the two without its picture for the tray.
std::vector<ShapeKind> All();
/// One line for each theme on sale that has no tile for one of the kinds; none when every theme dresses them all.
std::vector<std::string> MissingTiles(const std::vector<ShapeKind>& kinds);
/// "RampLeft" as "ramp-left".
std::string Words(const std::string& kindName);

}  // namespace ShapeKinds
}  // namespace VeskGame
