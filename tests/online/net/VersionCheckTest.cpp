/*
 * Runs the version check against a scripted server and follows its reply into the clock, the ad
 * settings, the update dialog and the promotion banner. Booting sends the first check and each
 * Resume another, so a test sets the reply first and then resumes. Promote does both for a list of
 * ads and also waits for their images.
 */
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/menu/LoginProxy.h"
#include "core/ui/UIController.h"
#include "online/OnlineGame.h"
#include "online/ads/AdsProxy.h"
#include "online/net/NetBodyCheckVersion.h"
#include "online/promotion/Downloader.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

constexpr int Check = NetActionId::ACTION_CHECK_VERSION_REQ;

class VersionCheck : public OnlineGame {
protected:
    void SetUp() override {
        // The images have to be on the server before the boot. The good one is a real file, the
        // bad one a web page under an image's name.
        server.On("good.gif", {*Files::Read(Files::AssetFolder() / "server/promotion/monsters.gif")});
        server.On("bad.gif", {"<html>Please log in</html>"});
        BootToMenu();
        AwaitReplies();
    }

    void Resume() {
        // The return from a pause is what sends the check, so both calls are needed.
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
        AwaitReplies();
    }

    void Promote(const std::vector<std::string>& ads) {
        server.Accept(Check, fmt::format(R"({{"ads":[{}]}})", fmt::join(ads, ",")));
        Resume();
        // An empty download list passes at once, so Promote({}) does not hang here.
        Await([] { return std::ranges::all_of(Downloader::Instance()->LoadList, &DownloadData::IsDone); });
    }

    std::string Ad(const std::string& id, const std::string& image = "good.gif", int place = 1,
                   const std::string& exclude = "", const std::string& link = "") const {
        // The values go into the JSON unescaped, so an id may carry a JSON escape of its own.
        return fmt::format(R"({{"id":"{}","place":{},"img":"{}","url":"{}","exclude":"{}"}})", id, place,
                           server.Url(image), link.empty() ? "https://games.example/" + id : link, exclude);
    }

    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (const ClientRWTablePushAD& ad : GetProxy<AdsProxy>()->GetPushAds()) {
            ids.push_back(ad.Id);
        }
        return ids;
    }
};

TEST_F(VersionCheck, IsSentAtStartUpAndOnResumeAndItsReplyTakesEffect) {
    EXPECT_EQ(server.Received(Check).size(), 1u);
    // A forced version of 100 does not ask for an update; the next test shows that 101 does.
    server.Accept(Check, R"({"time":1900000000,"adWinHold":8,"forceVer":100,"ads":[]})");
    Resume();

    EXPECT_EQ(server.Received(Check).size(), 2u);
    EXPECT_EQ(ServerSec(), 1900000000);
    EXPECT_EQ(GetProxy<LoginProxy>()->Version->AdWinHold, 8);
    EXPECT_FALSE(IsPanelOpening(PanelId::Dialog_GoUpdate));
}

TEST_F(VersionCheck, AHigherForcedVersionOffersTheUpdateButOnlyAtAWebAddress) {
    for (const std::string url : {"mailto:a@b.example", "https://games.example/update"}) {
        server.Accept(Check, R"({"forceVer":101,"ads":null,"url":")" + url + R"("})");
        Resume();
        Tap("Dialog_GoUpdate/Ok");
    }
    // The mailto address is not opened; the address from the settings takes its place.
    EXPECT_THAT(openedUrls, ElementsAre(Settings().AppRateUrl, "https://games.example/update"));
}

TEST_F(VersionCheck, ABadReplyChangesNothing) {
    Promote({Ad("kept")});
    const auto version = GetProxy<LoginProxy>()->Version;
    const int time = ServerSec();
    auto replies = BadReplies(Check, R"({"time":5,"forceVer":999,"ads":[]})");
    // The time is readable here and only the id has the wrong type, yet the time must not take
    // effect either.
    replies.push_back({ScriptedServer::Success(Check, R"({"time":5,"ads":[{"id":1}]})")});

    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 80));
        server.On(Check, reply);
        Resume();
        // Compares pointers, so even a new object with equal values would fail.
        EXPECT_EQ(GetProxy<LoginProxy>()->Version, version);
        EXPECT_EQ(ServerSec(), time);
        EXPECT_THAT(StoredIds(), ElementsAre("kept"));
    }
}

TEST_F(VersionCheck, PromotionsWithUnsafeOrRepeatedIdsAreDropped) {
    // Six ids are unfit as plain names: two paths, one with a dot, an empty one, one of 65
    // characters and one with a zero. The eighth repeats the seventh, which makes 7 dropped out of
    // 8.
    Promote({Ad("../outside"), Ad("ClientRWDB_v0.db"), Ad((dataFolder.path / "absolute").string()), Ad(""),
             Ad(std::string(65, 'a')), Ad("nul\\u0000"), Ad("Fine_1-a"), Ad("Fine_1-a", "bad.gif")});

    EXPECT_THAT(StoredIds(), ElementsAre("Fine_1-a"));
    EXPECT_EQ(CountInLog("dropped the promotion"), 7);
    EXPECT_EQ(server.Received("good.gif").size(), 1u);
    // The first of two equal ids wins, and the image of the dropped one is not even requested.
    EXPECT_TRUE(server.Received("bad.gif").empty());
}

TEST_F(VersionCheck, TheBannerShowsTheFirstPromotionMeantForItUntilThereIsNone) {
    EXPECT_FALSE(IsShown("Promotion"));
    const std::string thisGame = Application::Current().info.packageId;
    // The first is for another place and the second excludes this game, so "ours" is the first
    // that fits, ahead of "next".
    Promote(
        {Ad("elsewhere", "good.gif", 2), Ad("excluded", "good.gif", 1, "other|" + thisGame), Ad("ours"), Ad("next")});
    Tap("Promotion");
    EXPECT_THAT(openedUrls, ElementsAre("https://games.example/ours"));

    Promote({});
    EXPECT_FALSE(IsShown("Promotion"));
}

TEST_F(VersionCheck, TheBannerHidesAnUndecodableImageAndOpensOnlyWebAddresses) {
    Promote({Ad("mail", "good.gif", 1, "", "mailto:a@b.example")});
    // The banner is shown and takes the tap, but the link is not a web address and nothing opens.
    Tap("Promotion");
    EXPECT_TRUE(openedUrls.empty());

    // The download finishes, but its content is no image, so there is nothing to show.
    Promote({Ad("broken", "bad.gif")});
    EXPECT_FALSE(IsShown("Promotion"));
}

}  // namespace
}  // namespace VeskGame
