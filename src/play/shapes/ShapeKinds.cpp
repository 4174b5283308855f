/*
 * Builds the list of shape kinds by matching the shape table, the templates of its rows and the
 * files of the kinds folder. KindOf reads a row's kind off its template, and All does this for the
 * whole table before it pairs monsters with stones, because a stone's row may stand after its
 * monster's. Faults are gathered and thrown together, so that one run reports them all.
 * MissingTiles takes a finished list and checks it against the themes on sale.
 */
#include "play/shapes/ShapeKinds.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "core/app/DataProxyManager.h"
#include "core/common/SkinImages.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientROTableShape.h"
#include "economy/items/SkinProxy.h"
#include "runtime/base/FatalError.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {
namespace {

constexpr std::string_view MonsterPrefix = "301";
constexpr std::string_view StonePrefix = "302";

/// The kind that the template of the shape is made of: the name of the figure's tile, first beneath its theme.
std::optional<std::string> KindOf(const std::string& shapeId) {
    const std::string path = "Shape/" + shapeId;
    if (!Templates::Exists(path)) {
        return std::nullopt;
    }
    const auto shape = Templates::Build(path);
    const Object* theme = shape ? shape->Find("Normal/Theme") : nullptr;
    if (!theme || theme->Children().empty()) {
        return std::nullopt;
    }
    // The name is copied into the result, so the caller does not depend on the built shape.
    return theme->Children().front()->name;
}

std::set<std::string> KindFiles() {
    std::set<std::string> names;
    for (const std::string& path : Templates::AllPaths()) {
        if (path.starts_with(ShapeKinds::Folder)) {
            // The folder is cut off, so "Shapes/Kinds/RampLeft" becomes "RampLeft", the form in
            // which KindOf names a kind.
            names.insert(path.substr(std::string_view(ShapeKinds::Folder).size()));
        }
    }
    return names;
}

}  // namespace

std::vector<ShapeKind> ShapeKinds::All() {
    const auto rows = LevelsDB().Table<ClientROTableShape>().All();
    std::map<std::string, std::optional<std::string>> kindOfRow;
    std::set<std::string> unused = KindFiles();
    for (const ClientROTableShape& row : rows) {
        kindOfRow[row.Id] = KindOf(row.Id);
        // Rows of every prefix count here, so a kind file that only some other shape uses is not
        // reported as unused.
        unused.erase(kindOfRow[row.Id].value_or(""));
    }
    std::vector<ShapeKind> kinds;
    std::vector<std::string> faults;
    for (const ClientROTableShape& row : rows) {
        const auto& kind = kindOfRow[row.Id];
        if (!row.Id.starts_with(MonsterPrefix)) {
            continue;
        }
        if (!kind || !Templates::Exists(Folder + *kind)) {
            faults.push_back(fmt::format("the template Shape/{} names no file of {}", row.Id, Folder));
            continue;
        }
        // Only the prefix is swapped: "30105" looks for its twin under "30205".
        const std::string stoneId = std::string(StonePrefix) + row.Id.substr(MonsterPrefix.size());
        // The test with contains comes first, because the index operator would insert an empty
        // entry for an unknown id.
        if (!kindOfRow.contains(stoneId) || kindOfRow[stoneId] != kind) {
            faults.push_back(fmt::format("the monster {} has no stone twin {} of the kind {} in the shape table",
                                         row.Id, stoneId, *kind));
        }
        for (const std::string& id : {row.Id, stoneId}) {
            if (!GetSprite("Shape/" + id)) {
                faults.push_back(fmt::format("the shape {} has no picture Shape/{} for the tray", id, id));
            }
        }
        // A kind with a fault is still added, since the throw below discards the list anyway.
        kinds.push_back({*kind, row.Id, stoneId});
    }
    for (const std::string& name : unused) {
        faults.push_back(fmt::format("the kind {}{} has no row in the shape table", Folder, name));
    }
    if (!faults.empty()) {
        throw FatalError(fmt::format("{}", fmt::join(faults, "; ")));
    }
    return kinds;
}

std::vector<std::string> ShapeKinds::MissingTiles(const std::vector<ShapeKind>& kinds) {
    using TableConsts::SkinTypes;
    std::vector<std::string> faults;
    for (const auto& theme : GetProxy<SkinProxy>()->GetShopSkins(SkinTypes::Theme)) {
        for (const ShapeKind& kind : kinds) {
            if (!GetSpriteTheme(theme.ItemId, SkinTypes::Theme, kind.name)) {
                faults.push_back(fmt::format("the theme {} has no tile {}", theme.ItemId, kind.name));
            }
        }
    }
    return faults;
}

std::string ShapeKinds::Words(const std::string& kindName) {
    std::string words;
    for (const char letter : kindName) {
        // The hyphen is left out while the result is empty, so the R of "RampLeft" opens it
        // without one. The casts matter because these functions are undefined for negative char
        // values.
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.empty()) {
            words += '-';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return words;
}

}  // namespace VeskGame
