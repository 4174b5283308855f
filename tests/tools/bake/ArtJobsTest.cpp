/*
 * Bakes small drawings in a temporary folder and checks the atlas text, the colours of the written
 * pages and the complaints about faulty sheets. The fixture writes a shared file and a sheet,
 * bakes them and reads single pixels back. The packing of pages is checked without files, on a
 * list of image sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include "bake/ArtJobs.h"
#include "bake/art/AtlasPage.h"
#include "bake/art/Sheet.h"
#include "support/TemporaryFolder.h"

namespace VeskGame::Bake {
namespace {

using testing::HasSubstr;
using Rgba = std::array<std::uint8_t, 4>;

class ArtBake : public testing::Test {
protected:
    /// The body begins on line 2.
    void WriteSheet(const std::string& body) const {
        const std::string opening = R"(<svg xmlns="http://www.w3.org/2000/svg" data-folder="Toy/">)";
        WriteAsset(shared, opening + R"(<linearGradient id="red"><stop stop-color="#f00"/></linearGradient></svg>)");
        WriteAsset(sheet, opening + "\n" + body + "</svg>");
    }

    bool Bake() const {
        Bakery bakery(folder, folder / "assets");
        AddArtJobs(bakery);
        return bakery.Run();
    }

    /// The colour at a point that is given in pixels of the full size.
    Rgba ColourAt(int level, int x, int y) const {
        png_image image{.version = PNG_IMAGE_VERSION};
        // A missing file leaves the width at 0 and the list of pixels empty, so that at() below
        // throws.
        png_image_begin_read_from_file(&image, (folder / fmt::format("assets/art/box-toys.p0.{}.png", level)).c_str());
        image.format = PNG_FORMAT_RGBA;
        std::vector<Rgba> pixels(static_cast<size_t>(image.width) * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        // Each level halves both sides: the point (80, 32) is pixel (20, 8) of level 2.
        return pixels.at((y >> level) * image.width + (x >> level));
    }

    const TemporaryFolder temporary;
    const Path folder = temporary.path;
    const Path shared = folder / "art/shared.svg";
    const Path sheet = folder / "art/box/toys.svg";
};

TEST_F(ArtBake, NoLevelHasASeamOrADarkFringe) {
    WriteSheet(R"svg(<symbol id="brick" viewBox="-5 -5 10 10" data-density="2" data-slice="1 2 3 4">
                       <rect x="-5" y="-5" width="10" height="10" fill="url(#red)"/></symbol>
                     <symbol id="half" data-name="Other/half" viewBox="0 0 16 16" data-density="2">
                       <rect width="8" height="16" fill="#0f0" opacity=".5"/></symbol>)svg");
    ASSERT_TRUE(Bake());
    // At density 2 the 16 units of the half become 32 pixels, and the 10 of the brick 20. With 8
    // pixels on either side the half takes 48, so the brick begins at 48 + 8 = 56. Its own 36 are
    // rounded up to 40, which makes the page 88 wide.
    EXPECT_EQ(Files::Read(folder / "assets/art/box-toys.atlas"),
              "page\tbox-toys.p0\t88\t48\t2\t4\n"
              "image\tOther/half\t8\t8\t32\t32\t0\t0\t0\t0\n"
              "image\tToy/brick\t56\t8\t20\t20\t1\t2\t3\t4\n");
    for (int level = 0; level < AtlasPage::Levels; ++level) {
        SCOPED_TRACE(level);
        // The brick covers 56 to 75 across and 8 to 27 down. Both points lie in the margin around
        // it, which must carry its colour at the smaller levels too.
        EXPECT_EQ(ColourAt(level, 55, 7), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(ColourAt(level, 80, 32), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(ColourAt(level, 16, 16), (Rgba{0, 255, 0, 128}));
        // The green part ends at 8 + 16 = 24, so this pixel is clear. It must still be green
        // beneath its alpha of 0, or filtering would blend in a dark edge.
        EXPECT_EQ(ColourAt(level, 24, 16), (Rgba{0, 255, 0, 0}));
    }
}

TEST_F(ArtBake, AFaultNamesItsFileAndLine) {
    // The slices 5 and 5 need 10 of the 9 units there are, and "red" is taken by the gradient in
    // the shared file.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<g></symbol>)", "mismatch"},
        {R"(<symbol id="a"/>)", "needs an id and a viewBox"},
        {R"(<symbol id="a" viewBox="0 0 wide 9"/>)", "viewBox takes 4"},
        {R"(<symbol id="a" viewBox="0 0 0 9"/>)", "pixels a side"},
        {R"(<symbol id="a" viewBox="0 0 9 9" data-slice="5 0 5 0"/>)", "slices do not fit"},
        {R"(<symbol id="red" viewBox="0 0 9 9"/>)", "\"red\" is taken"},
        {R"(<use href="#gone"/>)", "the id \"gone\""},
        {R"svg(<rect fill="url(#blue)"/>)svg", "the id \"blue\""},
        {R"(<image href="/no/such.png"/>)", "/no/such.png"},
    };
    for (const auto& [body, message] : faults) {
        WriteSheet(body);
        EXPECT_THAT([this] { Sheet(sheet, shared); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("toys.svg:2: "), HasSubstr(message))));
    }
}

TEST(AtlasPage, ImagesNeverOverlapAndOnlyAGiantGetsALargerPage) {
    std::vector<SheetImage> images{{.pixels = {1080, 2400}}};
    for (int index = 0; index < 90; ++index) {
        images.push_back({.density = index % 9 == 0 ? 2.0f : 1.0f, .pixels = {1 + index * 37 % 500, 400 - index}});
    }
    size_t placed = 0;
    for (const AtlasPage& page : AtlasPage::Pack(images)) {
        EXPECT_TRUE(std::max(page.size.x, page.size.y) <= AtlasPage::MaxSide || page.placements.size() == 1);
        std::vector<bool> isTaken(static_cast<size_t>(page.size.x) * page.size.y / 64);
        for (const auto& [image, corner] : page.placements) {
            ++placed;
            EXPECT_EQ(image.density, page.density);
            // The corner is that of the pixels, inside the padding. An image at (56, 8) with a
            // padding of 8 has its cell begin at block (6, 0), a block being 8 pixels a side.
            const glm::ivec2 first = (corner - AtlasPage::Padding) / 8;
            const glm::ivec2 end = first + AtlasPage::CellSize(image) / 8;
            // Stops the test before a cell beyond the page could index past the flags.
            ASSERT_TRUE(end.x * 8 <= page.size.x && end.y * 8 <= page.size.y);
            for (int y = first.y; y < end.y; ++y) {
                for (int x = first.x; x < end.x; ++x) {
                    ASSERT_FALSE(isTaken[y * page.size.x / 8 + x]);
                    isTaken[y * page.size.x / 8 + x] = true;
                }
            }
        }
    }
    EXPECT_EQ(placed, images.size());
}

}  // namespace
}  // namespace VeskGame::Bake
