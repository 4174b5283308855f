/*
 * Looks a style's name up in styles/text.yaml and builds a TextStyle from its entry, by the same
 * path for names from code and from data.
 */
#include "runtime/graphics/TextStyle.h"

#include "runtime/graphics/Palette.h"

namespace VeskGame {
namespace {

TextStyle Read(const DataNode& name) {
    // Loaded at the first lookup and kept for the rest of the run.
    static const DataNode styles = DataNode::Load(Files::AssetFolder() / "styles/text.yaml");
    const DataNode* entry = styles.Find(name.AsText());
    if (!entry) {
        name.Fail("unknown text style '" + name.text + "'");
    }
    entry->AllowOnly({"size", "colour", "outline", "outlineColour", "drop", "weight", "wrap"});
    // An absent share is 0. An outlineColour without an outline passes the check above but is
    // never read.
    const auto share = [entry](const char* key) { return entry->Find(key) ? (*entry)[key].AsFloat() : 0; };
    return {
        .size = (*entry)["size"].AsFloat(),
        .color = Palette::Read((*entry)["colour"]),
        .outlineColor = entry->Find("outline") ? Palette::Read((*entry)["outlineColour"]) : Color(),
        .outline = share("outline"),
        .drop = share("drop"),
        .weight = share("weight"),
        .wraps = !entry->Find("wrap") || (*entry)["wrap"].AsBool(),
    };
}

}  // namespace

TextStyle TextStyle::Named(const std::string& name) {
    return Read({.kind = DataNode::Kind::Scalar, .text = name});
}

void ReadField(const DataNode& node, Object&, TextStyle& value) {
    value = Read(node);
}

}  // namespace VeskGame
