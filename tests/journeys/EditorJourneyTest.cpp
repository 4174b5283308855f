/*
 * Drives the level editor through its own buttons and fields, from building a level to playing its
 * saved solution in the game. Most tests boot the editor, start a test on a platform, drop shapes
 * and save; the save runs a verification first, and the tests then read the chapter folder to see
 * what was written. Others cover opening, moving, refusing bad input and editing the fixed shapes.
 */
#include "core/app/SceneLoader.h"
#include "core/data/chapters/ChapterFolder.h"
#include "core/ui/UIController.h"
#include "play/levels/Layout.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopupList.h"
#include "runtime/ui/TextInput.h"
#include "support/EditorDriver.h"
#include "support/Level.h"

namespace VeskGame {
namespace {

using namespace ShapeIds;

class EditorJourney : public Level, public EditorDriver {
protected:
    EditorJourney() : EditorDriver(static_cast<Harness&>(*this)) {}

    std::vector<ChapterFolder::Level> Saved(const std::string& chapterId = "19000001") const {
        return ChapterFolder(LevelsFolder() / chapterId).Read();
    }

    void Choose(const std::string& popup, const std::string& item) {
        Tap(popup);
        // Gives the menu time to open before its items are searched.
        RunFor(0.3s);
        for (Object* object : Find("PopupMenu").Descendants()) {
            if (const auto* label = object->GetComponent<Label>(); label && label->Text() == item) {
                TapAt(object->WorldBox().Centre());
                return;
            }
        }
        FAIL() << "no item " << item;
    }
};

TEST_F(EditorJourney, LevelsAreMadeSavedMovedAndDeletedAndTheirHintsWin) {
    BootEditor();
    StartTestOnPlatform();
    PlaceAndDrop(Box, {1, -1.8f});
    // Adds the target, which the check on OrderFixed below finds last among the fixed shapes.
    Tap("MakeTarget");
    Fill("PassTime", "30");
    ASSERT_TRUE(Save());
    Tap("Continue");

    StartTestOnPlatform();
    PlaceAndDrop(Egg, {0, -1.9f});
    PlaceAndDrop(Box, {-2.2f, -1.9f});
    PlaceAndDrop(Box, {2.2f, -1.9f});
    // The sizes are typed before the shape is placed, so they apply to the fourth one, a flat box
    // of 3.5 by 0.3.
    Fill("Width/Input", "3.5");
    Fill("Height/Input", "0.3");
    PlaceAndDrop(Box, {0, -0.6f});
    // The menu lies over the field, where a press that went through it would place a fifth shape.
    Choose("Hardness", "3");
    EXPECT_EQ(Editor().ModePlay.AddedItems.size(), 4u) << "the press on the menu reached the field";
    ASSERT_TRUE(Save());
    Tap("Continue");

    // These copies are taken before the moves and the deletion, and serve for comparison and for
    // playing at the end.
    const auto made = Saved();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "box");
    EXPECT_EQ(made[1].name, "egg-and-box");
    EXPECT_EQ(made[0].gate.PassTime, 30);
    EXPECT_EQ(made[0].gate.MeteoriteHard, 0);
    EXPECT_EQ(Layout::Read(made[0].gate.OrderFixed)->back()->Id, Target);
    EXPECT_EQ(made[1].gate.MeteoriteHard, 3);

    Fill("FromNumber", "2");
    Fill("ToNumber", "1");
    Tap("Move");
    EXPECT_TRUE(IsShown("Moved"));
    EXPECT_EQ(Saved().at(0).name, made[1].name);
    // The number fields still hold 2 and 1. The first move pushed "box" down to 2, so it is this
    // level, with its limit of 30, that goes to the other chapter.
    Choose("ToChapter", "DLC-1");
    Tap("Move");
    EXPECT_EQ(Saved("19100001").at(0).gate.PassTime, 30);

    // Leaves the editor and enters it again, so the moved level is opened from what was stored and
    // not from what the page still held.
    Tap("LevelPage/Back");
    RunUntil([this] { return IsShown("Window_Login"); });
    ChangeScene(GlobalConsts::Scene_GateEditor);
    AwaitLevelPage();
    Tap("Toggle2");
    Tap("level_1");
    EXPECT_EQ(Editor().ModeFixed.AddedItems.size(), 2u);
    EXPECT_EQ(Editor().ModeFixed.AddedTipItems.size(), 1u);
    Tap("Toolbar/Back");
    Fill("DeleteNumber", "1");
    Tap("Delete");
    EXPECT_TRUE(IsShown("Deleted"));
    EXPECT_TRUE(Saved("19100001").empty());

    // Taken by value, since the number is changed; the copies can be played although one of the
    // levels has been deleted.
    for (auto level : made) {
        Quit();
        level.gate.Num = 2;
        EnterLevel(level.gate);
        // The dialog does not have to appear for both levels, and would cover the field if left
        // open.
        if (IsShown("Dialog_EggTutorial")) {
            CloseDialog(PanelId::Dialog_EggTutorial);
        }
        EXPECT_EQ(PlaySolution(), AttemptState::Passed) << level.name;
    }
}

TEST_F(EditorJourney, TheMoveMenusNameTheNormalChapterInTheLanguageOfTheGame) {
    // Set before the boot, so that the menus are filled in this language.
    languageColumn = "RU";
    BootEditor();
    for (const char* popup : {"FromChapter", "ToChapter"}) {
        const auto& menu = *Find(popup).GetComponent<PopupList>();
        EXPECT_EQ(menu.Value(), "Основа") << popup;
        EXPECT_EQ(menu.Index(), 0) << popup;
    }
}

TEST_F(EditorJourney, BackFromTheLevelPageLeadsToAMenuThatLeadsBack) {
    BootEditor();
    Tap("Window_GateEditor/LevelPage/Header/Back");
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_DailyBonus); });
    // The dialog opens over the menu and has to go before the button below it can be tapped.
    Tap("Dialog_DailyBonus/Close");
    Tap("Window_Login/Editor");
    AwaitLevelPage();
}

TEST_F(EditorJourney, AnOpenedLevelIsSavedOverItself) {
    BootEditor();
    StartTestOnPlatform();
    PlaceAndDrop(Box, {1, -1.8f});
    ASSERT_TRUE(Save());
    Tap("Continue");

    Tap("level_1");
    Tap("Test");
    Tap("Default");
    // The first solution dropped at x = 1 and this one drops at -1, so the sign of the saved
    // position tells which of them was kept.
    PlaceAndDrop(Box, {-1, -1.8f});
    Fill("PassTime", "45");
    ASSERT_TRUE(Save());
    const auto saved = Saved();
    // A single level shows that the save replaced the opened one and did not add a second.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].gate.PassTime, 45);
    const auto drops = Layout::Read(saved[0].gate.OrderCand).value();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_LT(drops[0]->Pos.x, 0) << "the new solution replaces the old";
}

TEST_F(EditorJourney, AShapeThatIsStillHeldFallsDuringTheVerification) {
    BootEditor();
    StartTestOnPlatform();
    // Place() without a drop leaves the box in the hand, far to the side, where it has nothing to
    // land on once it is let go.
    Place(Box, {5, 0});
    EXPECT_FALSE(Save());
    // Runs on for a while, so that a late save would be noticed too.
    RunFor(6s);
    EXPECT_TRUE(Saved().empty());

    // Continuing clears the failed attempt, so the next box is verified alone.
    Tap("Continue");
    EXPECT_TRUE(Editor().ModePlay.AddedItems.empty());
    PlaceAndDrop(Box, {0, -1.9f});
    EXPECT_TRUE(Save());
}

TEST_F(EditorJourney, AnEmptyTargetOrATallWindowSavesNothing) {
    BootEditor();
    StartTestOnPlatform();
    Tap("Toolbar/Back");
    // The target hangs at y = 3, far above where the box comes to rest, and so stays empty.
    Place(Target, {0, 3});
    Tap("Test");
    PlaceAndDrop(Box, {0, -1.9f});
    EXPECT_FALSE(Save());

    // 1080 by 2160 is taller than 9:16. The level is otherwise one that could be saved, which
    // leaves the window as the reason for the refusal.
    screenSize = {1080, 2160};
    BootEditor();
    StartTestOnPlatform();
    PlaceAndDrop(Box, {0, -1.9f});
    EXPECT_FALSE(Save());
    ExpectError("非设计分辨率");
    EXPECT_TRUE(Saved().empty());
}

TEST_F(EditorJourney, ASpikeTouchedInTheLastMomentSavesNothing) {
    BootEditor();
    StartTestOnPlatform();
    PlaceAndDrop(Box, {0, -1.9f});
    // Tapped directly, because the test has to step in while the verification is still running.
    Tap("Save");
    RunFor(4.8s);
    // The spike appears 4.8 seconds in, right where the box rests, so a check made only at the
    // start would miss it.
    Editor().ModeFixed.CreateItem(Spike).MoveToPos({0, -2, 0});
    RunFor(1s);
    EXPECT_TRUE(IsShown("Failure"));
    EXPECT_TRUE(Saved().empty());
}

TEST_F(EditorJourney, EachOpenedLevelBringsItsOwnMeteoriteHardness) {
    BootEditor();
    // The hardness goes from 3 to 2 and the numbers from 1 to 2, so a value left over from the
    // first level would show up in the second.
    for (const int hard : {3, 2}) {
        auto gate = LevelSketch{.fixed = {{Stone}}, .meteoriteHard = hard, .num = 4 - hard}.ToGate();
        ASSERT_TRUE(Editor().CreateLevel(gate));
        Editor().OpenLevel(gate);
        Tap("Test");
        Place(Egg, {0, 2.1f});
        Tap("Save");
        EXPECT_EQ(Editor().CurrGateData->MeteoriteHard, hard);
        Editor().EnterMode(GlobalConsts::EditorModeTypes::LevelMode);
    }
}

TEST_F(EditorJourney, ALevelWithAnUnknownShapeLeavesNothingOnTheField) {
    BootEditor();
    // The known shape stands before the unknown one, so a level built piece by piece would leave
    // the stone behind when the opening fails.
    auto gate = LevelSketch{.fixed = {{Stone}, {"39999999"}}, .num = 1}.ToGate();
    ASSERT_TRUE(Editor().CreateLevel(gate));
    Fill("OpenNumber", "1");
    Tap("Open");
    ExpectError("cannot be opened");
    EXPECT_TRUE(IsShown("LevelPage"));
    EXPECT_TRUE(Editor().ModeFixed.AddedItems.empty());
}

TEST_F(EditorJourney, UnusableSizesAndTimeLimitsAreRefused) {
    BootEditor();
    StartTestOnPlatform();
    // Number parsers commonly accept "nan" and "inf", so a field that only checked for parsing
    // would let them through. Each refused text falls back to "1".
    for (const char* text : {"0", "-1", "nan", "inf", "wide"}) {
        Fill("Width/Input", text);
        RunFrames();
        EXPECT_EQ(Find("Width/Input").GetComponent<TextInput>()->Text(), "1") << text;
    }
    PlaceAndDrop(Box, {0, -1.9f});
    for (const char* text : {"", "0", "-5"}) {
        Fill("PassTime", text);
        Tap("Save");
        ExpectError("过关时长设定失败");
        // The limit is checked before the verification starts, not after it.
        EXPECT_FALSE(IsShown("Verification"));
    }
}

TEST_F(EditorJourney, FixedShapesAreSelectedThenDraggedTurnedAndRenumbered) {
    BootEditor();
    Tap("New");
    Tap("Test");
    Tap("Failure/Continue");
    Place(Stone, {-3, 0});
    Place(Stone, {3, 0});
    // A copy of the list, so that items[1] still means the second stone after the first has been
    // deleted.
    const auto items = Editor().ModeFixed.AddedItems;
    // The first drag only selects the stone and the second one moves it. A world unit is 100 units
    // of the screen here: x = -3 is pressed at -300, and a drag of 200 lifts the stone by 2.
    Drag({-300, 0}, {-300, 200});
    EXPECT_NEAR(items[0]->Owner().position.y, 0, 0.01f);
    Drag({-300, 0}, {-300, 200});
    EXPECT_NEAR(items[0]->Owner().position.y, 2, 0.01f);

    const Vec2 slider = Find("Angle/Slider").WorldBox().Centre();
    // The pointer keeps the slider's middle x, which stands for 180 degrees, while it leaves the
    // slider for the field.
    Drag(slider, {slider.x, 0});
    EXPECT_EQ(items[0]->ParamData->Angle, 180);
    EXPECT_NEAR(items[0]->Owner().position.y, 2, 0.01f) << "the slider's drag moved the shape";

    Tap("Selection/Delete");
    // The indices close up: the second stone moves from 1 to 0.
    EXPECT_EQ(items[1]->ParamData->Index, 0);
}

}  // namespace

}  // namespace VeskGame
