/*
 * Formats a scene row into one line of text, with `AttachList` still joined by its separators.
 */
#include "core/data/tables/ClientROTableUIScene.h"

#include <fmt/format.h>

namespace VeskGame {

std::string ClientROTableUIScene::ToString() const {
    return fmt::format("[ClientROTableUIScene: SceneName={}, PanelKey={},  PanelDepth={}, AttachList={}]", SceneName,
                       PanelKey, PanelDepth, AttachList);
}

}  // namespace VeskGame
