/*
 * Checks how template text becomes objects: the errors for bad input, reuse with changes, cloning,
 * the shipped templates and reading ahead on another thread. The small tests build from text
 * written in place and look at the resulting tree. Faulty text must yield nothing but a logged
 * error, so those tests check the empty result and the log together. The shipped templates are all
 * built once to show that they load.
 */
#include <future>

#include "runtime/graphics/Image.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/Probe.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/TemplateExpander.h"
#include "runtime/scene/Templates.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using Template = EmptyScene;

TEST_F(Template, AFaultIsLoggedWithItsLineAndMakesNothing) {
    const std::pair<const char*, const char*> faults[] = {
        {"{Gizmo: {}}", "unknown component 'Gizmo'"},
        {"{Probe: {colour: 1}}", "Probe has no field 'colour'"},
        {"{Probe: {number: many}}", "expected a whole number"},
        {"{Probe: {target: Nobody}}", "no object at 'Nobody'"},
        {"{name: B, Camera: {}, Probe: {peers: [Plain]}}", "'Plain' has no Probe"},
        {"{Probe: {target: X}, children: [{name: X}, {name: X}]}", "more than one object is named 'X'"},
        {"{WidgetGridList: {}}", "WidgetGridList needs 'goItemPrefab'"},
        {"{Sprite: {image: Ui/nothing}}", "unknown sprite 'Ui/nothing'"},
        {"{Sprite: {colour: mauve}}", "unknown colour 'mauve'"},
        {"{Sprite: {mode: sideways}}", "unknown choice 'sideways'"},
        {"{position: [1, 2]}", "unknown key 'position'"},
        {"{at: [1]}", "expected [x, y]"},
        {"{Sprite: {fill: lots}}", "expected a number, not 'lots'"},
        {"{Label: {wrap: maybe}}", "expected true or false, not 'maybe'"},
        {"{Probe: {peers: Plain}}", "expected a list"},
        {"{Probe: [1]}", "expected a map"},
        {"{Probe: {}, Probe: {}}", "'Probe' is given twice"},
        {"{use: UI/Nothing}", "unknown template 'UI/Nothing'"},
        {"{use: UI/Pill, with: {height: 3}}", "unknown parameter 'height'"},
        {"{use: UI/Pill, with: {icon: Ui/nothing}}", "unknown sprite 'Ui/nothing'"},
        {"{under: Nowhere}", "no object at 'Nowhere'"},
        {"{name: [}", ""},
    };
    Object& parent = AddToWorld("{}");
    for (const auto& [child, problem] : faults) {
        SCOPED_TRACE(child);
        // The faulty child always stands on the fourth line, which the expected message names.
        // Plain gives the references a target that exists but has no Probe.
        const auto yaml = fmt::format("Probe: {{}}\nchildren:\n  - {{name: Plain}}\n  - {}", child);
        EXPECT_FALSE(Templates::InstantiateText(yaml, parent));
        // For the text that isn't even valid YAML the problem is left empty, so only the place is
        // checked.
        ExpectError(fmt::format("text:4: {}", problem));
    }
    EXPECT_THAT(parent.Children(), testing::IsEmpty());
    // The root's own Probe is valid, yet not even that may have been created: a fault anywhere
    // stops the whole build before the first OnCreate.
    EXPECT_THAT(Probe::TakeSteps(), testing::IsEmpty());
}

TEST_F(Template, ReuseTakesParametersEditsAndFurtherChildren) {
    Object& pill = AddUi(R"(
        name: Mine
        use: UI/Pill
        with: {icon: Item/20000002}
        Sprite: {colour: "#FF0000/0.5"}
        edit: {Icon: {angle: 30, Anchor: remove}}
        children:
          - {name: First, behind: true}
          - {name: Inner, under: Icon})");

    EXPECT_EQ(pill.name, "Mine");
    // The image still comes from the template while the colour comes from here, so a component
    // given again is merged field by field and not replaced.
    EXPECT_EQ(pill.GetComponent<Sprite>()->image->name, "Ui/pill");
    EXPECT_EQ(pill.GetComponent<Sprite>()->color, (Color{1, 0, 0, 0.5f}));
    // Being marked as behind puts it ahead of the children that the template brings along.
    EXPECT_EQ(pill.Children().front()->name, "First");
    const Object& icon = *pill.Find("Icon");
    EXPECT_EQ(icon.GetComponent<Sprite>()->image->name, "Item/20000002");
    EXPECT_EQ(icon.angle, 30);
    // With the Anchor removed by the edit, only the Sprite remains.
    EXPECT_EQ(icon.Components().size(), 1);
    EXPECT_TRUE(icon.Find("Inner"));
}

TEST_F(Template, OneThatUsesItselfIsAnError) {
    const DataNode file = DataNode::Parse("children: [{use: Loop}]", "Loop.yaml");
    // The lookup returns this same file for any name, so the expansion would never end without a
    // check. The expander throws, whereas the calls on Templates log the fault and return nothing.
    EXPECT_THROW(TemplateExpander([&](const std::string&) { return &file; }).ExpandFile(file), DataError);
}

TEST_F(Template, ACloneCopiesLiveStateAndItsInnerReferencesPointIntoIt) {
    Object& scene = AddToWorld(R"(
        children:
          - {name: Outside}
          - name: Source
            Probe: {target: Outside, peers: [Inside]}
            children: [{name: Inside, Probe: {target: Source}}])");
    Object& source = *scene.Find("Source");
    // Changed after the build, so a clone made from the template text instead of the live objects
    // would fail the checks below.
    source.GetComponent<Probe>()->number = 7;
    source.Find("Inside")->SetActive(false);
    source.angle = 45;

    Object& clone = source.Clone(scene);

    const Probe& probe = *clone.GetComponent<Probe>();
    EXPECT_EQ(probe.number, 7);
    EXPECT_EQ(clone.angle, 45);
    EXPECT_FALSE(clone.Find("Inside")->IsActive());
    // A reference that leads out of the cloned tree keeps its target.
    EXPECT_EQ(probe.target.Get(), scene.Find("Outside"));
    EXPECT_EQ(&probe.peers.at(0)->Owner(), clone.Find("Inside"));
    // References within the tree, downwards and back up, must lead to the copies. Otherwise the
    // clone would act on its source.
    EXPECT_EQ(probe.peers.at(0)->target.Get(), &clone);
}

using ShippedContent = Game;

TEST_F(ShippedContent, EveryTemplateAndSceneLoads) {
    BootToMenu();
    for (const std::string& scene : Templates::AllScenes()) {
        // Expectations rather than assertions, so one run names all the broken scenes.
        EXPECT_TRUE(Templates::BuildScene(scene)) << scene;
    }
    for (const std::string& path : Templates::AllPaths()) {
        // One with parameters may be incomplete alone, and is built as part of those that use it.
        if (!DataNode::Load(Files::AssetFolder() / "templates" / (path + ".yaml")).Find("params")) {
            EXPECT_TRUE(Templates::Build(path)) << path;
        }
    }
}

TEST_F(Template, WhatIsReadAheadOnAnotherThreadBuildsAndItsFaultsWaitForTheBuild) {
    // Waiting on the result ends the reading before the checks start, so the log is not examined
    // too early.
    std::async(std::launch::async, [] {
        Images::ReadAhead();
        Templates::ReadAhead("Scene_Main");
        // This scene doesn't exist. The reading thread must keep quiet about it, and the error
        // appears only when the scene is built.
        Templates::ReadAhead("Scene_Nowhere");
    }).get();
    EXPECT_EQ(CountInLog("Scene_Nowhere"), 0);

    EXPECT_TRUE(Templates::BuildScene("Scene_Main"));
    EXPECT_TRUE(Images::Find("Title/icon"));
    EXPECT_FALSE(Templates::BuildScene("Scene_Nowhere"));
    ExpectError("there is no template 'Scene_Nowhere'");
}

}  // namespace
}  // namespace VeskGame
