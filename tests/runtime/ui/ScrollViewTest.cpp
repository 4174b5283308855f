/*
 * Checks scrolling by finger, wheel and code in a list taller than its view, and the placing of
 * children in a grid. Points are canvas units from the middle of the screen, so the view reaches
 * from y 300 down to -300. Row clicks gather in one string, which shows which rows answered and in
 * what order.
 */
#include "runtime/ui/Grid.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/ScrollView.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

/// Twenty rows of 100, each 200 wide, in a view of 600 by 600.
class ScrollingList : public EmptyScene {
protected:
    void SetUp() override {
        EmptyScene::SetUp();
        view = AddUi(R"(
            size: 600
            ScrollView: {content: Rows}
            children: [{name: Rows, Grid: {cell: [200, 100], direction: vertical}}])")
                   .GetComponent<ScrollView>();
        for (int index = 0; index < 20; ++index) {
            Object& row = view->content->AddChild(std::to_string(index));
            row.size = {200, 100};
            row.AddComponent<HitBox>().onClick.Add([this](Object& clicked) { clicks += clicked.name + " "; });
        }
        RunFrames();
    }

    Vec2 PlaceOf(const std::string& row) { return glm::round(Find(row).WorldPosition()); }

    ScrollView* view = nullptr;
    std::string clicks;
};

TEST_F(ScrollingList, ADragScrollsOnWithoutClickingAndAClippedRowTakesNoPress) {
    TapAt({0, 250});
    // This is 50 below the view's lower edge, where row 6 lies clipped (250 - 6 * 100 = -350).
    TapAt({0, -350});
    Drag({0, -200}, {0, 0});
    const float atRelease = view->Scroll();
    RunFor(3s);
    EXPECT_NEAR(atRelease, 200, 25);
    EXPECT_GT(view->Scroll(), atRelease + 100);
    EXPECT_EQ(clicks, "0 ");
}

TEST_F(ScrollingList, ATapThatStopsAGlideChoosesNoRow) {
    Drag({0, -200}, {0, 0}, 0.1s);
    TapAt({0, 0});
    EXPECT_EQ(clicks, "");
    TapAt({0, 0});
    EXPECT_NE(clicks, "");
}

TEST_F(ScrollingList, AnEndGivesWayAndSpringsBackAlsoFromEmptySpace) {
    // At x 250 the finger is beside the rows, which reach only from -100 to 100.
    PressAt({250, 250});
    for (float y = 200; y >= -250; y -= 50) {
        MoveTo({250, y});
    }
    // The finger went 500 down, but the content gives way by less than 350.
    EXPECT_THAT(view->Scroll(), testing::AllOf(testing::Lt(-50), testing::Gt(-350)));
    Release();
    RunFor(1.5s);
    EXPECT_EQ(PlaceOf("0"), Vec2(0, 250));
}

TEST_F(ScrollingList, TheWheelAndCodeStopAtTheEndsOfTheContent) {
    TurnWheel({0, 0}, -1);
    RunFor(2s);
    EXPECT_NEAR(view->Scroll(), 160, 5);
    view->MoveRelative({0, 9000});
    // The content is 2000 high in a view of 600, so scrolling ends at 1400 and row 19 rests at 250
    // - 1900 + 1400 = -250.
    EXPECT_EQ(PlaceOf("19"), Vec2(0, -250));
    view->CentreOn(Find("7"));
    EXPECT_EQ(PlaceOf("7"), Vec2(0, 0));

    // A single row is shorter than the view, so the list has to return to its start.
    for (Object* row : view->content->Children()) {
        row->SetActive(row->name == "7");
    }
    RunFor(1.5s);
    EXPECT_EQ(PlaceOf("7"), Vec2(0, 250));
}

TEST_F(EmptyScene, AGridSkipsHiddenChildrenSortsAndClosesGaps) {
    auto* grid = AddUi(R"(
        Grid: {cell: [100, 50], columns: 2, pivot: topLeft}
        children: [{name: A}, {name: B, active: false}, {name: C}, {name: D}])")
                     .GetComponent<Grid>();
    RunFrames();
    // With B skipped, C takes the second cell: x = 100 + 100 / 2, y = -50 / 2.
    EXPECT_EQ(Find("C").position, Vec3(150, -25, 0));
    EXPECT_EQ(Find("D").position, Vec3(50, -75, 0));

    Find("A").Destroy();
    RunFrames();
    EXPECT_EQ(Find("D").position, Vec3(150, -25, 0));

    grid->customSort = [](const Object& left, const Object& right) { return left.name > right.name; };
    grid->RepositionAtNextLayout();
    RunFrames();
    EXPECT_EQ(Find("D").position, Vec3(50, -25, 0));
}

}  // namespace
}  // namespace VeskGame
