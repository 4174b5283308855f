/*
 * Checks when interstitials are due, what a subscription switches off, how ad requests are
 * answered and how stored promotions are replaced. The fixture boots to the menu with a scripted
 * ad service, so a test decides whether an ad is ready and how a show ends. Win and fail counts
 * and the subscription are set through AccountProxy, and the answers of AdsProxy are then expected
 * to follow the account.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/menu/LoginProxy.h"
#include "online/ads/AdsProxy.h"
#include "online/net/NetBodyCheckVersion.h"
#include "support/Game.h"
#include "support/ScriptedAds.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Place = AdsItemBase::PlaceTypes;
using Result = AdsItemBase::ShowResultTypes;

class AdRules : public Game {
protected:
    void SetUp() override { BootToMenu(); }

    static AdsProxy& Ads() { return *GetProxy<AdsProxy>(); }

    /// The counts of wins, or of failures, up to 9 at which an interstitial is due.
    static std::vector<int> DueCounts(bool checkWin) {
        std::vector<int> due;
        for (int count = 0; count <= 9; ++count) {
            // The count that is not under test is held at zero, so it cannot make an interstitial
            // due by itself.
            MustWrite(GetProxy<AccountProxy>()->ChangeAccount([&](auto& account) {
                account.WinCount = checkWin ? count : 0;
                account.FailCount = checkWin ? 0 : count;
            }));
            if (Ads().IsEnablePopupAds(Place::Interstitial, checkWin)) {
                due.push_back(count);
            }
        }
        return due;
    }

    static void Show(Place place, std::vector<Result>& results) {
        // The vector is captured by reference, so it has to outlive the request.
        Ads().ShowAds(place, {}, [&results](AdsItemBase& ad) { results.push_back(ad.LastShowResult); });
    }

    // Set while the fixture is constructed, which puts the service in place before SetUp boots the
    // game.
    const std::shared_ptr<ScriptedAds> service = ScriptedAds::UseIn(*this);
};

TEST_F(AdRules, InterstitialsFollowTheSettingsUntilTheServerNamesOthers) {
    // Wins are due first at 5 and then every 2, failures first at 3 and then every 3.
    EXPECT_THAT(DueCounts(true), ElementsAre(5, 7, 9));
    EXPECT_THAT(DueCounts(false), ElementsAre(3, 6, 9));

    const auto reply = std::make_shared<NetBodyResCheckVersion>();
    reply->AdWinHold = 7;
    // A gap of 0 makes each count from the hold of 7 onwards due: 7, 8, 9.
    reply->AdWinGap = 0;
    // A hold of 0 does not make a count of 0 due. With a gap of 4 the first is 4, then 8.
    reply->AdFailHold = 0;
    reply->AdFailGap = 4;
    GetProxy<LoginProxy>()->Version = reply;
    EXPECT_THAT(DueCounts(true), ElementsAre(7, 8, 9));
    EXPECT_THAT(DueCounts(false), ElementsAre(4, 8));

    service->SetReady(false);
    EXPECT_THAT(DueCounts(true), IsEmpty());
}

TEST_F(AdRules, ASubscriberSeesOnlyTheVideosThatTheyAskFor) {
    EXPECT_TRUE(service->isBannerShown);
    EXPECT_TRUE(Ads().IsEnablePopupAds(Place::Interstitial, true, true));

    // The banner has to react to the account change itself, as no call to AdsProxy comes in
    // between.
    MustWrite(GetProxy<AccountProxy>()->ChangeSubscription(true));
    EXPECT_FALSE(service->isBannerShown);
    EXPECT_FALSE(Ads().IsEnablePopupAds(Place::Interstitial, true, true));
    EXPECT_TRUE(Ads().IsEnablePopupAds(Place::Reward));

    MustWrite(GetProxy<AccountProxy>()->ChangeSubscription(false));
    EXPECT_TRUE(service->isBannerShown);
}

TEST_F(AdRules, EveryRequestGetsExactlyOneResult) {
    for (const Place place : {Place::Reward, Place::Interstitial}) {
        std::vector<Result> results;
        service->SetReady(true);
        Show(place, results);
        service->Finish();
        Show(place, results);
        service->Skip();
        Show(place, results);
        service->Fail();
        // Fail alone has already given the third result. The Closed event sent next must add
        // nothing, or the final list would hold five results instead of four.
        EXPECT_EQ(results.size(), 3u) << "a failed show need not close";
        (place == Place::Reward ? service->onRewarded : service->onInterstitial)({AdEvent::Type::Closed});
        service->SetReady(false);
        Show(place, results);

        // Leaving early matters only for a reward video; a skipped interstitial still counts as
        // finished.
        const Result closedEarly = place == Place::Reward ? Result::Skipped : Result::Finished;
        EXPECT_THAT(results, ElementsAre(Result::Finished, closedEarly, Result::Failed, Result::Failed));
    }
}

TEST_F(AdRules, ARequestThatIsReplacedFailsAndTheNewOneHearsTheOutcome) {
    std::vector<Result> first;
    std::vector<Result> second;
    Show(Place::Reward, first);
    Show(Place::Reward, second);
    // Two shows were requested but one Finish is sent, and it belongs to the second.
    service->Finish();
    EXPECT_THAT(first, ElementsAre(Result::Failed));
    EXPECT_THAT(second, ElementsAre(Result::Finished));
}

TEST_F(AdRules, PromotionsAreReplacedWholeOrNotAtAll) {
    using testing::Field;
    ASSERT_TRUE(Ads().SavePushAds({{.Id = "old"}}));
    ASSERT_TRUE(Ads().SavePushAds({{.Id = "new", .Place = 2}}));
    EXPECT_FALSE(Ads().GetPushAd("old"));
    EXPECT_EQ(Ads().GetPushAd("new").value().Place, 2);

    // The repeated id breaks the batch, and the removal of the old rows must be undone with it, so
    // "new" is still there.
    EXPECT_FALSE(Ads().SavePushAds({{.Id = "twice"}, {.Id = "twice"}}));
    ExpectError("UNIQUE");
    EXPECT_THAT(Ads().GetPushAds(), ElementsAre(Field(&ClientRWTablePushAD::Id, "new")));

    // An empty list is a valid replacement and clears the table.
    EXPECT_TRUE(Ads().SavePushAds({}));
    EXPECT_THAT(Ads().GetPushAds(), IsEmpty());
}

}  // namespace
}  // namespace VeskGame
