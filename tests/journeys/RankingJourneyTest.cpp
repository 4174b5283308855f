#include "online/OnlineGame.h"
#include "runtime/ui/Label.h"
#include "standins/server/GameServer.h"

namespace VeskGame {
namespace {

/// One player's game, with a data folder of its own.
class Player : public Online<Harness> {
public:
    explicit Player(const Server::GameServer& server) { serverUrl = server.BaseUrl() + "tovalin/gs.php"; }

    ~Player() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    void OpenRanking() {
        BootToMenu();
        Await([this] { return IsShown("Promotion"); });
        Tap("Window_Login/Ranking");
        AwaitReplies();
    }

    void Join(const std::string& name) {
        Tap("Dialog_SignUp/Name");
        Type(name);
        Tap("Submit");
        AwaitReplies();
    }

    std::string NameAt(const std::string& line) { return Find(line + "/Name").GetComponent<Label>()->Text(); }
};

TEST(RankingJourney, TwoPlayersJoinTheStandInServerAndSeeEachOther) {
    const TemporaryFolder serverFolder;
    const Server::GameServer server("http://127.0.0.1:0/", serverFolder.path / "players.db");
    Player ada(server);
    Player bo(server);

    ada.OpenRanking();
    ada.Join("Ada");
    ada.Quit();

    bo.OpenRanking();
    bo.Join("波");
    EXPECT_EQ(bo.NameAt("Grid/1") + " " + bo.NameAt("Grid/2") + " " + bo.NameAt("Own"), "Ada 波 波");
    bo.Quit();

    ada.now += 2h;
    ada.OpenRanking();
    EXPECT_EQ(ada.NameAt("Grid/1") + " " + ada.NameAt("Grid/2") + " " + ada.NameAt("Own"), "Ada 波 Ada");
}

}  // namespace
}  // namespace VeskGame
