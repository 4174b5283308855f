/*
 * Draws text lines as full-width bands stacked downwards. DrawOver sets a canvas-to-screen
 * placement, then lets the live components add lines to one shared Overlay, so their order decides
 * which band is higher.
 */
#include "runtime/graphics/Overlay.h"

#include <utility>

#include "runtime/base/AppLocal.h"
#include "runtime/graphics/TextBlock.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

constexpr float FontSize = 30;
constexpr float Padding = 10;

using Pictures = std::vector<std::shared_ptr<const TextBlock::Picture>>;

float Density() {
    // Screen pixels to one canvas pixel; dividing by it turns screen lengths into canvas ones.
    return Screen::Size().x / Screen::CanvasWidth;
}

}  // namespace

void Overlay::DrawOver(DrawList& list) {
    // Holding the last frame's pictures lets this one find them again.
    const Pictures lastFrame = std::exchange(AppLocal<Pictures>(), {});
    list.Place({.toWorld = Affine::From(Vec2(0), 0, Vec2(Density())), .clip = {Vec2(0), Screen::Size()}});
    Overlay overlay(list, Screen::SafeArea().max.y / Density());
    Stage::Current().ForEachLive("OnOverlay", [&](Component& component) { component.OnOverlay(overlay); });
}

void Overlay::AddLine(const std::string& text, Color color, Color background) {
    const auto block = TextBlock::Of(
        {text, {.size = FontSize, .color = color}, "en", {Screen::CanvasWidth - 2 * Padding, 0}, /*alignment=*/0});
    // Text 40 high with a padding of 10 above and below takes a band of 60, and the next line
    // starts at its lower edge.
    const Rect band{{0, top - block->Size().y - 2 * Padding}, {Screen::CanvasWidth, top}};
    const auto& picture = AppLocal<Pictures>().emplace_back(block->PictureAt(Density()));
    list.AddImage(*Images::White(), band, background);
    list.AddImage(picture->image, picture->where, {}, Affine::From({Padding + block->Size().x / 2, band.Centre().y}));
    top = band.min.y;
}

}  // namespace VeskGame
