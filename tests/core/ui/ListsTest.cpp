/*
 * Builds small widgets from inline templates in an empty scene and checks how lists, tabs, toggles
 * and safe-area anchors respond to data, taps and screen insets. Lists are refilled through a
 * shared helper that writes the visible rows as a string, so reuse and hiding show up as letters
 * and dashes. Results of taps are read from object visibility or from messages and callbacks.
 */
#include "core/events/MessageBus.h"
#include "core/ui/SafeArea.h"
#include "core/ui/WidgetCategoryBase.h"
#include "core/ui/WidgetToggle.h"
#include "core/ui/lists/WidgetSelectList.h"
#include "runtime/system/Screen.h"
#include "support/Game.h"
#include "support/Heard.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

class Widgets : public EmptyScene {
protected:
    WidgetSelectList& AddList() {
        return *AddUi(R"(
            WidgetSelectList: {goItemPrefab: Item, gridList: Grid, MessageId: CHOSEN}
            children:
              - name: Item
                size: 100
                HitBox: {}
                WidgetSelectItem: {goSelected: Mark, goBtnSelect: .}
                children: [{name: Mark}]
              - {name: Grid, Grid: {}})")
                    .GetComponent<WidgetSelectList>();
    }

    /// Gives the list a row for each letter, and answers the names of the items that then show.
    std::string ShowRows(WidgetSelectList& list, std::string_view letters) {
        list.ItemDatas.clear();
        for (const char letter : letters) {
            list.ItemDatas.emplace_back(std::make_shared<WidgetSelectData>())->Name = letter;
        }
        list.Refresh();
        RunFrames();
        std::string shown;
        for (const Object* item : Find("Grid").Children()) {
            // An item kept for reuse but hidden becomes a dash, so the length of the answer is the
            // number of items in the grid.
            shown += item->IsActive() ? item->name : "-";
        }
        return shown;
    }
};

TEST_F(Widgets, AListReusesItsItemsAndHidesThoseItDoesNotNeed) {
    WidgetSelectList& list = AddList();
    EXPECT_EQ(ShowRows(list, "abcde"), "abcde");
    EXPECT_EQ(ShowRows(list, "xy"), "xy---");
    // Five items remain from the first filling; four rows wake two of them and leave one hidden.
    EXPECT_EQ(ShowRows(list, "pqrs"), "pqrs-");
    EXPECT_FALSE(IsShown("Item"));
}

TEST_F(Widgets, ASelectListMarksOneRowAndAnnouncesIt) {
    WidgetSelectList& list = AddList();
    const Heard<Ref<WidgetSelectItem>> chosen("CHOSEN");
    ShowRows(list, "abc");
    Tap("Grid/a");
    Tap("Grid/c");

    EXPECT_FALSE(IsShown("a/Mark"));
    EXPECT_TRUE(IsShown("c/Mark"));
    ASSERT_EQ(chosen.payloads.size(), 2);
    // The payload is the item itself, and the last one announced is the one the list holds as
    // selected.
    EXPECT_EQ(chosen.payloads[1], list.SelectedItem);
}

TEST_F(Widgets, TabsShowOnePageAndALockedOneIgnoresClicks) {
    std::string yaml = "children:\n";
    for (const auto& [name, x] : {std::pair{"A", -200}, {"B", 0}, {"C", 200}}) {
        // Braces are doubled because the text passes through fmt. The tabs stand 200 apart and are
        // 100 wide, so a tap meets one of them.
        yaml += fmt::format(
            "- {{name: {}, at: [{}, 0], size: 100, HitBox: {{}}, children: [{{name: Page}}], WidgetCategoryBase: "
            "{{goCategoryPanel: Page, defaultItem: A, sameLevelCategoryList: [A, B, C]}}}}\n",
            name, x);
    }
    AddUi(yaml);
    Find("C").GetComponent<WidgetCategoryBase>()->IsLocked = true;
    const auto pages = [this] { return std::vector{IsShown("A/Page"), IsShown("B/Page"), IsShown("C/Page")}; };

    RunFrames();
    EXPECT_THAT(pages(), ElementsAre(true, false, false));
    Tap("B");
    Tap("C");
    EXPECT_THAT(pages(), ElementsAre(false, true, false));
}

TEST_F(Widgets, AToggleButtonFlipsBeforeItReports) {
    Object& button = AddUi(R"(
        size: 100
        HitBox: {}
        WidgetToggle: {goBtnAction: ., goBtnOn: Lit, goBtnOff: Dark}
        children: [{name: Lit}, {name: Dark}])");
    std::vector<bool> reported;
    // Visibility is read inside the callback, so a report sent before the flip would record the
    // opposite values.
    button.GetComponent<WidgetToggle>()->OnToggled = [&](WidgetToggle&) { reported.push_back(IsShown("Lit")); };
    Tap(button);
    Tap(button);
    EXPECT_THAT(reported, ElementsAre(true, false));
}

TEST_F(Widgets, SafeAreaAnchorsKeepOutOfTheInsetsAndTheirClonesNoFurther) {
    Screen::SetSize({540, 960});
    // With 1080 units across 540 pixels, a pixel is 2 units: the 40 at the top take 80 from 960
    // and leave 880, and the 20 at the bottom raise -960 to -920.
    Screen::SetInsets(40, 20);
    Object& top = AddUi("{Anchor: {side: top}, SafeAreaAnchor: {}}");
    const Object& ignoring = AddUi("{Anchor: {side: bottom}, SafeAreaAnchor: {isIgnoreBottom: true}}");
    const Object& sheet = AddUi("{Stretch: {}, SafeAreaAnchor: {}}");

    EXPECT_EQ(top.position.y, 880);
    // The clone starts from a position already moved; a second shift would put it at 800.
    EXPECT_EQ(top.Clone(*top.Parent()).position.y, 880);
    EXPECT_EQ(ignoring.position.y, -960);
    EXPECT_EQ(sheet.WorldBox(), (Rect{{-540, -920}, {540, 880}}));
}

}  // namespace
}  // namespace VeskGame
