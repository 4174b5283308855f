/*
 * Works out the rectangles in which two draw lists paint the screen differently. Between pairs
 * their batches by position: two that draw alike are compared triangle by triangle, and any others
 * count with their whole bounds, old and new. Areas merges rectangles that overlap and keeps them
 * few; Between then cuts them to the screen, or returns the whole screen when they cover too much
 * of it. Pixel rectangles count down from the top while a batch's clip counts up from the bottom,
 * so ClipOf turns it over.
 */
#include "runtime/graphics/ScreenDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>

namespace VeskGame {
namespace {

// Each area costs a pass over the batches that reach it, so beyond a few the nearest ones are joined.
constexpr size_t MostAreas = 6;
// Past this share of the screen, drawing it whole costs no more than drawing its parts.
constexpr float MostDamagedShare = 0.6f;
// Filtering lets a triangle colour the pixel next to its edge.
constexpr float Margin = 1;

// Compared exactly, so a change too small to see still counts.
bool operator==(const DrawList::ScreenVertex& a, const DrawList::ScreenVertex& b) {
    return a.position == b.position && a.color == b.color && a.share == b.share;
}

/// The pixels that the vertices reach, whole and with the margin of filtering.
template <typename Positions>
PixelRect Around(const Positions& positions) {
    // The limits start the wrong way round, so that the first position replaces both.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec2 position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Without any position the limits are still the wrong way round.
    if (min.x > max.x) {
        return {};
    }
    // Positions from 10.3 to 20.6 reach from floor(9.3) = 9 to ceil(21.6) = 22, a width of 13.
    const glm::ivec2 low = glm::floor(min - Margin);
    const glm::ivec2 high = glm::ceil(max + Margin);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Damaged areas as they are found, kept apart from one another and few.
class Areas {
public:
    void Add(PixelRect rect) {
        if (rect.IsEmpty()) {
            return;
        }
        // Whatever the new area reaches is taken into it, and the grown area may reach further ones.
        for (bool grew = true; grew;) {
            grew = false;
            for (auto area = areas.begin(); area != areas.end(); ++area) {
                if (area->Overlaps(rect)) {
                    rect = area->Union(rect);
                    areas.erase(area);
                    grew = true;
                    // Erasing has invalidated the iterator, so the search starts afresh with the
                    // grown rectangle.
                    break;
                }
            }
        }
        areas.push_back(rect);
        // Joining at once keeps each addition cheap, however many triangles a frame changes.
        if (areas.size() > MostAreas) {
            JoinCheapestPair();
        }
    }

    std::vector<PixelRect> Few() { return std::move(areas); }

private:
    void JoinCheapestPair() {
        size_t first = 0;
        size_t second = 1;
        long long leastWaste = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                // The pixels that only the joined rectangle covers: two 10 by 10 squares side by
                // side with a gap of 5 waste 250 - 100 - 100 = 50.
                const long long waste = areas[i].Union(areas[j]).Area() - areas[i].Area() - areas[j].Area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    first = i;
                    second = j;
                }
            }
        }
        const PixelRect joined = areas[first].Union(areas[second]);
        // The later one goes first, as erasing it does not move the earlier one.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
        // The joined rectangle may reach further areas, so it needs the merging in Add. With two
        // areas fewer, the limit is not passed again and the recursion ends.
        Add(joined);
    }

    std::vector<PixelRect> areas;
};

/// Adds the triangles that differ between two batches that draw the same page in the same way.
void AddChangedTriangles(const DrawList::Batch& before, const DrawList::Batch& after, const PixelRect& clip,
                         Areas& areas) {
    // Relies on DrawAlike: equal vertex counts make the indexing below valid, and equal indices
    // let one triangle stand for both batches.
    std::vector<bool> changed(after.vertices.size());
    for (size_t i = 0; i < changed.size(); ++i) {
        changed[i] = !(before.vertices[i] == after.vertices[i]);
    }
    for (size_t corner = 0; corner + 2 < after.indices.size(); corner += 3) {
        const std::span<const int, 3> triangle(after.indices.data() + corner, 3);
        if (std::ranges::none_of(triangle, [&](int index) { return changed[index]; })) {
            continue;
        }
        // The old place must be painted over and the new one painted, so both are damaged.
        for (const DrawList::Batch* batch : {&before, &after}) {
            const auto position = [batch](int index) { return batch->vertices[index].position; };
            const std::array positions{position(triangle[0]), position(triangle[1]), position(triangle[2])};
            areas.Add(Around(positions).Intersection(clip));
        }
    }
}

bool DrawAlike(const DrawList::Batch& before, const DrawList::Batch& after) {
    return before.page == after.page && before.level == after.level && before.clip == after.clip &&
           before.vertices.size() == after.vertices.size() && before.indices == after.indices;
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    // Rectangles that only share an edge give right == left and so an empty result: neighbours do
    // not overlap.
    return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle has no say, or its corner, often 0, 0, would stretch the result.
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

PixelRect ScreenDamage::ClipOf(const DrawList::Batch& batch, int screenHeight) {
    // On a screen 720 high, a clip from y 100 to 300 gets y = 720 - 300 = 420 and a height of 200.
    const glm::ivec2 min = glm::round(batch.clip.min);
    const glm::ivec2 max = glm::round(batch.clip.max);
    return {min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
}

// Renderer::Draw clips to these same bounds, so the damage and the drawing must go on sharing
// them.
PixelRect ScreenDamage::BoundsOf(const DrawList::Batch& batch, int screenHeight) {
    const auto positions = batch.vertices | std::views::transform(&DrawList::ScreenVertex::position);
    return Around(positions).Intersection(ClipOf(batch, screenHeight));
}

std::vector<PixelRect> ScreenDamage::Between(const DrawList& before, const DrawList& after, const PixelRect& screen) {
    Areas areas;
    // A batch inserted early shifts all pairs after it. These may then count whole, which costs
    // drawing but misses no change.
    const size_t common = std::min(before.Batches().size(), after.Batches().size());
    for (size_t i = 0; i < common; ++i) {
        const DrawList::Batch& was = before.Batches()[i];
        const DrawList::Batch& is = after.Batches()[i];
        if (DrawAlike(was, is)) {
            AddChangedTriangles(was, is, ClipOf(is, screen.height), areas);
        } else {
            areas.Add(BoundsOf(was, screen.height));
            areas.Add(BoundsOf(is, screen.height));
        }
    }
    // Only the longer list has batches left here; they have either vanished or just appeared.
    for (const DrawList* list : {&before, &after}) {
        for (size_t i = common; i < list->Batches().size(); ++i) {
            areas.Add(BoundsOf(list->Batches()[i], screen.height));
        }
    }

    std::vector<PixelRect> damaged;
    long long damagedArea = 0;
    for (const PixelRect& area : areas.Few()) {
        // The areas lie apart, and so do their cut parts, so the sum below counts no pixel twice.
        const PixelRect onScreen = area.Intersection(screen);
        if (!onScreen.IsEmpty()) {
            damaged.push_back(onScreen);
            damagedArea += onScreen.Area();
        }
    }
    // At 1280 by 720 the limit is 0.6 * 921,600 = 552,960 pixels.
    if (static_cast<float>(damagedArea) > MostDamagedShare * static_cast<float>(screen.Area())) {
        return {screen};
    }
    return damaged;
}

}  // namespace VeskGame
