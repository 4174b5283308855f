/*
 * Builds single controls from YAML in an empty scene, feeds them taps, drags, keys and wheel
 * turns, and compares the callbacks they make. Most tests gather these as strings in one shared
 * list, so that the order between different controls can be checked too. Running frames between
 * the steps lets the controls take in the queued input.
 */
#include "runtime/system/Audio.h"
#include "runtime/ui/PopupList.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Toggle.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

class Controls : public EmptyScene {
protected:
    template <class T>
    T& Add(const std::string& yaml) {
        // The component is dereferenced unchecked, so the YAML must contain a T on the object
        // itself.
        T& control = *AddUi(yaml).GetComponent<T>();
        RunFrames();
        return control;
    }

    Callback<const std::string&> Note(const std::string& prefix = "") {
        // The prefix is captured by copy, since the callback runs long after this call has
        // returned.
        return [this, prefix](const std::string& text) { notes.push_back(prefix + text); };
    }

    void Compose(const std::string& text) {
        // Composition is text that an input method still holds open, as opposed to typed text.
        Input::Current().Queue({.type = InputEvent::Type::Composition, .text = text});
        RunFrames();
    }

    std::vector<std::string> notes;
};

TEST_F(Controls, ASquashedButtonStillTakesAReleaseAtItsEdge) {
    auto& button = Add<Button>("{size: 400, Button: {}}");
    button.onClick.Add([this](Object&) { notes.push_back("click"); });
    Audio::AddListener(Note());
    // The button is 400 wide, so its edge lies at 200 and this press is 2 inside it. The release
    // must count although the pressed button has shrunk meanwhile.
    PressAt({198, 0});
    RunFor(0.3s);
    Release();
    EXPECT_THAT(notes, testing::UnorderedElementsAre("click", "Tap"));
}

TEST_F(Controls, AGreyedButtonNeitherClicksNorLetsThePressThrough) {
    auto& behind = Add<Button>("{use: UI/BlankButton}");
    auto& front = Add<Button>("{use: UI/BlankButton}");
    behind.onClick.Add([this](Object&) { notes.push_back("behind"); });
    front.onClick.Add([this](Object&) { notes.push_back("front"); });
    const Sprite& face = *front.Owner().GetComponent<Sprite>();

    front.SetInteractable(false);
    // Greying twice must not make the grey sprite the one that is restored: the face has to be
    // Ui/button_go again afterwards.
    front.SetInteractable(false);
    TapAt({0, 0});
    EXPECT_EQ(face.SpriteName(), "Ui/button_stone");
    front.SetInteractable(true);
    TapAt({0, 0});
    EXPECT_EQ(face.SpriteName(), "Ui/button_go");
    EXPECT_THAT(notes, ElementsAre("front"));
}

TEST_F(Controls, ARadioGroupHasItsNewValuesBeforeTheClickHandlersRun) {
    auto& left = Add<Toggle>("{at: [-200, 0], size: 200, Toggle: {group: Sides, value: true}}");
    auto& right = Add<Toggle>("{at: [200, 0], size: 200, Toggle: {group: Sides}}");
    auto& lone = Add<Toggle>("{at: [0, 400], size: 200, Toggle: {value: true}}");
    right.onClick.Add([&](Object&) { notes.push_back(fmt::format("{} {}", left.Value(), right.Value())); });
    left.onChange.Add([&](bool isOn) { notes.push_back(fmt::format("left {}", isOn)); });

    Tap(right.Owner());
    Tap(right.Owner());
    left.SetValue(true);
    // The first tap turns left off before right's click handler reads both values. The second tap
    // leaves right on, so only the click is noted. SetValue then turns right off without calling
    // left's onChange.
    EXPECT_THAT(notes, ElementsAre("left false", "false true", "false true"));
    EXPECT_FALSE(right.Value());

    // A toggle without a group can be switched off by a tap, unlike right above.
    Tap(lone.Owner());
    EXPECT_FALSE(lone.Value());
}

TEST_F(Controls, ASliderReportsThePlayersStepsAndNotThoseOfCode) {
    auto& slider = Add<Slider>("{use: UI/Slider, with: {width: 814, steps: 5}}");
    std::vector<float> values;
    slider.onChange.Add([&](float value) { values.push_back(value); });

    // Five steps are 0, 0.25, 0.5, 0.75 and 1, so 0.3 settles on 0.25, and onChange stays silent
    // because code set it.
    slider.SetValue(0.3f);
    EXPECT_EQ(slider.Value(), 0.25f);
    Drag({-200, 0}, {530, 300});
    EXPECT_THAT(values, ElementsAre(0.5f, 0.75f, 1));
    // The drag ends at 530, but the knob stops at the end of its track.
    EXPECT_NEAR(Find("Knob").WorldPosition().x, 400, 0.1f);
}

TEST_F(Controls, AnInputEditsWholeCharactersWithinItsLimit) {
    auto& input = Add<TextInput>(R"(
        size: [800, 120]
        TextInput: {label: Text, placeholder: Hint, limit: 4}
        children: [{name: Text, size: [800, 100], Label: {align: left}}, {name: Hint}])");
    input.onChange.Add(Note());
    input.onSubmit.Add(Note("submit "));
    // Nothing has the focus yet, so this text is lost.
    Type("lost");
    EXPECT_TRUE(IsShown("Hint"));
    input.SetText("aя");

    TapAt({300, 0});
    EXPECT_TRUE(Input::Current().isTakingText);
    Compose("ni");
    // Backspace during a composition leaves the text before it alone.
    PressKey(Key::Backspace);
    EXPECT_EQ(Find("Text").GetComponent<Label>()->Text(), "aяni");
    EXPECT_EQ(input.Text(), "aя");
    // The line break is dropped and the fifth character exceeds the limit, leaving aя你好. Left and
    // Backspace then remove 你, the tap at the left edge moves the caret to the start, and Delete
    // removes the a.
    Type("你\n好吗");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    TapAt({-399, 0});
    PressKey(Key::Delete);
    PressKey(Key::Enter);

    EXPECT_THAT(notes, ElementsAre("aя你好", "aя好", "я好", "submit я好"));
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_FALSE(Input::Current().isTakingText);
}

TEST_F(Controls, TheKeyboardGoesWithTheFocus) {
    auto& upper = Add<TextInput>("{at: [0, 200], size: [800, 120], Label: {}, TextInput: {label: .}}");
    auto& lower = Add<TextInput>("{size: [800, 120], Label: {}, TextInput: {label: .}}");
    Tap(lower.Owner());
    Tap(upper.Owner());
    Type("a");
    TapAt({0, -600});
    Type("b");
    EXPECT_EQ(upper.Text() + "/" + lower.Text(), "a/");

    Tap(lower.Owner());
    // Destroying the focused input must end text entry as well.
    lower.Owner().Destroy();
    EXPECT_FALSE(Input::Current().isTakingText);
}

TEST_F(Controls, ALongMenuOpensInFrontStaysOnScreenAndScrolls) {
    // Lies over the place where the menu opens and has a hit box, so the items can be tapped only
    // if the menu is in front of it.
    AddUi("{at: [0, 400], size: [1080, 1100], Panel: {depth: 900}, HitBox: {}}");
    auto& list = Add<PopupList>("{at: [480, -700], size: 110, Label: {}, PopupList: {label: .}}");
    for (int number = 1; number <= 40; ++number) {
        list.items.push_back(fmt::format("Item{}", number));
    }
    list.onChange.Add(Note());
    list.SetValue("Item20");

    Tap(list.Owner());
    const Rect card = Find("PopupMenu/Card").WorldBox();
    // Clipping to the screen changes nothing only if the whole card lies on it.
    EXPECT_EQ(card.Clipped(Rect::Around(Vec2(0), {1080, 1920})), card);
    // Choosing the item that is already selected isn't reported, nor was SetValue above.
    Tap("Item20");
    Tap(list.Owner());
    TurnWheel(card.Centre(), -40);
    // Gives the scrolling time to come to rest before an item is tapped.
    RunFor(2s);
    Tap("Item40");
    EXPECT_THAT(notes, ElementsAre("Item40"));
    EXPECT_EQ(list.Index(), 39);

    Tap(list.Owner());
    TapAt({-400, 0});
    EXPECT_FALSE(IsShown("PopupMenu"));
    Tap(list.Owner());
    list.Owner().SetActive(false);
    EXPECT_FALSE(IsShown("PopupMenu"));
}

}  // namespace
}  // namespace VeskGame
