/*
 * A triangle, a concave cup and a circle are stretched, rounded and inset, and each result is
 * measured in two independent ways: by the distance of its edges from the outline, and by the area
 * of its triangles against its own. The uneven sizes add thin shapes, where opposite sides come
 * close.
 */
#include <gtest/gtest.h>

#include "runtime/base/Polygon.h"

namespace VeskGame {
namespace {

const Polygon Wedge{{{-1, -1}, {1, -1}, {-1, 1}}};
const Polygon Cup{{{-1, -1}, {1, -1}, {1, 1}, {0.5, 1}, {0.5, 0}, {-0.5, 0}, {-0.5, 1}, {-1, 1}}};

float AreaOfTriangles(const Polygon& polygon) {
    const std::vector<int> triangles = polygon.Triangles();
    float area = 0;
    for (size_t at = 0; at < triangles.size(); at += 3) {
        const auto corner = [&](size_t offset) { return polygon.Corner(triangles[at + offset]); };
        // Every three indices form a triangle. The absolute value keeps triangles of opposite
        // winding from cancelling out, so overlaps make the sum too large and gaps make it too
        // small.
        area += std::abs(Polygon{{corner(0), corner(1), corner(2)}}.Area());
    }
    return area;
}

TEST(Polygon, AnInsetOfARoundedOutlineKeepsAnEvenDistanceAndIsWhollyCoveredByItsTriangles) {
    for (const Polygon& unit : {Wedge, Cup, Polygon::Circle(1, 32)}) {
        for (const Vec2 size : {Vec2(100), Vec2(300, 20), Vec2(10, 300), Vec2(10)}) {
            SCOPED_TRACE(testing::Message() << unit.Count() << " corners at " << size.x << " x " << size.y);
            const Polygon sharp = unit.Scaled(size);
            const Polygon outline = sharp.Rounded(sharp.Depth() / 2, 2);
            // The inset goes deeper than the half depth given to Rounded.
            const float distance = sharp.Depth() * 0.8f;

            const Polygon inset = outline.Inset(distance);

            for (int edge = 0; edge < inset.Count(); ++edge) {
                // For the last edge, edge + 1 equals Count(), so Corner has to wrap round to the
                // first corner.
                const Vec2 middle = (inset.Corner(edge) + inset.Corner(edge + 1)) / 2.0f;
                EXPECT_NEAR(outline.Clearance(middle), distance, 0.05);
            }
            EXPECT_NEAR(AreaOfTriangles(inset), inset.Area(), 0.1);
        }
    }
}

}  // namespace
}  // namespace VeskGame
