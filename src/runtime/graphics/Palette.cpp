/*
 * Turns colour text into channels from 0 to 1, looking the name up in a table that is loaded once
 * and otherwise taking the text itself as hex.
 */
#include "runtime/graphics/Palette.h"

#include <charconv>

#include "runtime/base/Strings.h"

namespace VeskGame::Palette {

Color Read(const DataNode& node) {
    static const DataNode named = DataNode::Load(Files::AssetFolder() / "styles/colours.yaml");
    const auto pieces = Split(node.AsText(), '/', EmptyPieces::Keep);
    const DataNode* entry = named.Find(pieces[0]);
    const std::string& hex = entry ? entry->AsText() : pieces[0];
    const std::optional<float> opacity = pieces.size() > 1 ? ParseFloat(pieces[1]) : 1.0f;

    unsigned rgb = 0;
    const char* end = hex.data() + hex.size();
    // The parse must reach the end of the text: #12G456 stops at the G and fails, though its
    // length is right.
    if (hex.size() != 7 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, rgb, 16).ptr != end || !opacity) {
        node.Fail("unknown colour '" + node.text + "'");
    }
    // For #FF8000 the shift of 8 picks 0x80, so green is 128 / 255, about 0.5.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), *opacity};
}

Color Named(const std::string& name) {
    return Read({.kind = DataNode::Kind::Scalar, .text = name});
}

}  // namespace VeskGame::Palette
