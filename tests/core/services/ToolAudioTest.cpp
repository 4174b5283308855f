/*
 * Plays sounds through the audio front in a bare scene and compares what a listener heard with
 * what the mute switches, the saved account and the templates allow. The fixture's listener
 * appends each sound name to one shared list, and Listen clears that list before it probes one
 * effect and the music. Tests run the frames themselves, a tenth of a second each, so delays are
 * counted in frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/services/ToolAudio.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"
#include "runtime/system/Audio.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An empty scene with the audio front in it.
class ToolAudioTest : public testing::Test {
protected:
    ToolAudioTest() {
        Audio::AddListener([this](const std::string& name) { heard.push_back(name); });
        AddFront();
    }

    static Object* Add(const std::string& yaml) { return Templates::InstantiateText(yaml, Stage::Current().Scene()); }
    static Object* AddFront() { return Add("{name: ToolAudio, ToolAudio: {bgMusicList: [MusicMenu]}}"); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            app.RunFrame(0.1f);
        }
    }

    /// What can be heard of one effect and the music.
    std::vector<std::string> Listen() {
        // The music is requested first and given a second to start. The clear then drops whatever
        // was heard on the way, so that the result holds the effect, if audible, followed by the
        // music.
        ToolAudio::PlaySound("MusicMenu");
        RunFrames(10);
        heard.clear();
        ToolAudio::PlaySound("Sceam");
        if (!Audio::AudibleMusic().empty()) {
            heard.push_back(Audio::AudibleMusic());
        }
        return heard;
    }

    std::vector<std::string> heard;
    TemporaryFolder folder;
    // Declared after the folder it runs on, so it is built later and destroyed earlier than that
    // folder.
    Application app{{}, folder.path};
};

TEST_F(ToolAudioTest, EffectsAndMusicAreSwitchedSeparatelyAndOutlastMutingAll) {
    const ToolAudio& front = *ToolAudio::Instance();
    front.MuteSound(true);
    EXPECT_THAT(Listen(), ElementsAre("MusicMenu"));
    front.MuteSound(false);
    front.MuteMusic(true);
    EXPECT_THAT(Listen(), ElementsAre("Sceam"));
    ToolAudio::MuteAll(true);
    EXPECT_THAT(Listen(), IsEmpty());
    // Lifting the general mute must not bring the music back, since its own switch is still off.
    ToolAudio::MuteAll(false);
    EXPECT_THAT(Listen(), ElementsAre("Sceam"));
}

TEST_F(ToolAudioTest, ASecondFrontGivesWayAndSwitchedOffMusicStaysUnheard) {
    const ToolAudio* first = ToolAudio::Instance();
    first->MuteMusic(true);
    RunFrames(1);
    EXPECT_FALSE(first->Owner().IsWithin(Stage::Current().Scene())) << "would end with its scene";

    const Ref<Object> second = AddFront();
    Add("{name: Music, Music: {group: MusicMenu}}");
    RunFrames(10);
    EXPECT_FALSE(second);
    EXPECT_EQ(ToolAudio::Instance(), first);
    EXPECT_THAT(heard, IsEmpty());

    // The request made while muted is not lost: one frame after the switch is lifted the music is
    // heard, once.
    first->MuteMusic(false);
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("MusicMenu"));
}

TEST_F(ToolAudioTest, TheSavedSwitchesHoldFromTheFirstFrame) {
    Add("{name: GlobalVariables, GlobalVariables: {}}");
    Add("{name: Music, Music: {group: MusicMenu}}");
    DBManager::Instance().Setup();
    // The switch is saved before the proxy is registered, so the silence below has to come from
    // the saved row.
    auto account = SaveDB().Table<ClientRWTableAccount>().First().value();
    account.IsMusicOn = 0;
    ASSERT_TRUE(SaveDB().Update(account));

    DataProxyManager::Instance().RegisterProxy(std::make_unique<AccountProxy>());
    RunFrames(10);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Listen(), ElementsAre("Sceam"));

    // Both switches flip: music goes from off to on and effects from on to off.
    GetProxy<AccountProxy>()->SwitchMusic();
    GetProxy<AccountProxy>()->SwitchSound();
    EXPECT_THAT(Listen(), ElementsAre("MusicMenu"));
}

TEST_F(ToolAudioTest, ASoundOfATemplatePlaysOnceForEachShowingThatOutlastsItsDelay) {
    Object& star = *Add("{name: Star, Sound: {group: Star1, delay: 0.35}}");
    // At 0.1 s a frame, 3 frames reach 0.3 s and fall short of the 0.35 s delay, while 4 reach 0.4
    // s. The two short showings do not add up, so only the first and the last are heard.
    for (const int framesShown : {10, 3, 3, 4}) {
        star.SetActive(true);
        RunFrames(framesShown);
        star.SetActive(false);
        RunFrames(10);
    }
    EXPECT_THAT(heard, ElementsAre("Star1", "Star1"));
}

TEST_F(ToolAudioTest, AnUnknownSoundIsAFaultInATemplateButNotInPlay) {
    std::string logged;
    Log::AddListener([&](const LogEntry& entry) { logged += entry.message; });
    ToolAudio::PlaySound("Blink");
    EXPECT_EQ(logged, "");
    // The sound stands on the second line of the text, hence the 2 in the message.
    EXPECT_FALSE(Add("name: Star\nSound: {group: Blink}"));
    EXPECT_THAT(logged, HasSubstr(":2: unknown sound 'Blink'"));
}

TEST_F(ToolAudioTest, EverySoundThatATemplateOrASceneNamesExists) {
    // The listener turns such a message into a failure while the templates and scenes are built.
    Log::AddListener([](const LogEntry& entry) { EXPECT_THAT(entry.message, Not(HasSubstr("unknown sound"))); });
    std::ranges::for_each(Templates::AllPaths(), Templates::Build);
    std::ranges::for_each(Templates::AllScenes(), Templates::BuildScene);
}

}  // namespace
}  // namespace VeskGame
