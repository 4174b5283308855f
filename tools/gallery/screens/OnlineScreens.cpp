/*
 * Shows the ranking, its sign-up, a promotion on the menu and the cloud save, all from data
 * written locally. OpenRanking writes the account and the rows first and only then taps the
 * button, so the dialog finds them when it opens.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientRWTableRankingUser.h"
#include "core/events/MessageBus.h"
#include "core/ui/PanelBase.h"
#include "core/ui/UIController.h"
#include "gallery/GalleryScreen.h"
#include "online/ads/AdsProxy.h"
#include "online/promotion/Downloader.h"
#include "support/Harness.h"

namespace VeskGame {
namespace {

void OpenRanking(Harness& game, bool isSignedUp, const std::vector<ClientRWTableRankingUser>& rows = {}) {
    game.BootToMenu();
    // The account id decides what the button leads to: the ranking with an id, the sign-up without
    // one.
    MustWrite(
        GetProxy<AccountProxy>()->ChangeAccount([&](auto& account) { account.AccountId = isSignedUp ? "1" : ""; }));
    MustWrite(SaveDB().InsertAll(rows));
    game.Tap("Window_Login/Ranking");
    game.RunFor(0.5s);
}

void Pick(Harness& game, const std::string& choice, const std::string& code) {
    OpenRanking(game, false);
    game.Tap("Dialog_SignUp/" + choice);
    game.Tap("List/" + code);
    game.RunFor(0.5s);
}

}  // namespace

GALLERY_SCREEN(Ranking) {
    // Names chosen to strain the layout: several scripts, emoji and sixteen of the widest letter.
    const std::vector<std::string> names = {"Wobblemeister", "Zoë",     "つみき名人", "Башня", "WWWWWWWWWWWWWWWW",
                                            "Pip 🐙",         "Marlo 😀", "Tilda",      "Quin",  "Juniper"};
    std::vector<ClientRWTableRankingUser> rows;
    for (int index = 0; index < std::ssize(names); ++index) {
        // The formulas vary the rows without random numbers, so each run gives the same values.
        // Index 2 gets country "083", portrait "02", level 34, 417 stars and a charm of 820.
        // Portraits step by 7 modulo 20, so the ten differ, and stars stay positive down to 18 in
        // the last row.
        rows.push_back({.Num = index + 1,
                        .NickName = names[index],
                        .Country = fmt::format("{:03}", 33 + index * 25),
                        .Gender = 1 + index % 2,
                        .HeadIcon = fmt::format("{:02}", 1 + (7 + index * 7) % 20),
                        .IsVip = index % 3 == 1,
                        .UserLevel = 42 - index * 4,
                        .Star = 531 - index * 57,
                        .Charm = 2460 / (index + 1),
                        .LatestUpdateSec = static_cast<int>(std::chrono::system_clock::to_time_t(game.now))});
    }
    // The player's own row is a copy of the sixth, with the same rank and values, and differs only
    // in IsMine.
    rows.push_back(rows[5]);
    rows.back().IsMine = 1;
    OpenRanking(game, true, rows);
}

GALLERY_SCREEN(RankingGerman) {
    game.languageColumn = "DE";
    ShowRanking(game);
}

GALLERY_SCREEN(RankingEmpty) {
    OpenRanking(game, true);
}

GALLERY_SCREEN(RankingSignUp) {
    OpenRanking(game, false);
}

GALLERY_SCREEN(RankingPickPortrait) {
    Pick(game, "Portrait", "07");
}

GALLERY_SCREEN(RankingPickFlag) {
    Pick(game, "Flag", "013");
}

GALLERY_SCREEN(MenuPromotion) {
    game.BootToMenu();
    MustWrite(GetProxy<AdsProxy>()->SavePushAds({{.Id = "monsters", .Place = 1}}));
    const Path image = Files::AssetFolder() / "server/promotion/monsters.gif";
    // The id must match the promotion saved above. The entry is marked done and points to a local
    // picture, so there is nothing left to fetch.
    Downloader::Instance()->Download(Downloader::Queue{{.Id = "monsters", .LocalPath = image, .IsDone = true}});
    // Sent last, once both the promotion and its picture are in place.
    SendAction(AppActionId::PUSH_ADS_CHANGED);
    game.RunFor(0.7s);
}

GALLERY_SCREEN(CloudSave) {
    game.BootToMenu();
    // Hides the menu so that it doesn't show around the cloud save.
    GetPanelById(PanelId::Window_Login)->HidePanel();
    game.AddUi("{Panel: {depth: 100}, use: Cloud/CloudSave}");
    game.RunFrames();
}

}  // namespace VeskGame
