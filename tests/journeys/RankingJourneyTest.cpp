/*
 * Plays the ranking through two games in one process that share one local server. Each Player
 * boots to the menu, opens the ranking and joins with a name, then reads the names back from the
 * lines on screen. One game quits before the other begins, so what the second sees of the first
 * has come through the server.
 */
#include <span>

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
        // Taken after the boot and renewed at each opening, so that warnings of the boot do not
        // count.
        logAtMenu = log.size();
        Await([this] { return IsShown("Promotion"); });
        Tap("Window_Login/Ranking");
        AwaitReplies();
        EXPECT_THAT(WarningsSinceTheMenu(), testing::IsEmpty());
    }

    void Join(const std::string& name) {
        Tap("Dialog_SignUp/Name");
        Type(name);
        Tap("Submit");
        AwaitReplies();
        EXPECT_THAT(WarningsSinceTheMenu(), testing::IsEmpty());
    }

    /// Replies that client and server agree on log no warning, which the check of errors alone would miss.
    std::vector<std::string> WarningsSinceTheMenu() const {
        std::vector<std::string> warnings;
        for (const LogEntry& entry : std::span(log).subspan(logAtMenu)) {
            if (entry.type == LogType::Warning) {
                warnings.push_back(entry.message);
            }
        }
        return warnings;
    }

    std::string NameAt(const std::string& line) { return Find(line + "/Name").GetComponent<Label>()->Text(); }

private:
    size_t logAtMenu = 0;
};

TEST(RankingJourney, TwoPlayersJoinTheStandInServerAndSeeEachOther) {
    const TemporaryFolder serverFolder;
    // Port 0 lets the system pick a free port, so the players must ask BaseUrl() for the address.
    const Server::GameServer server("http://127.0.0.1:0/", serverFolder.path / "players.db");
    // Declared after the server, the players are destroyed before it.
    Player ada(server);
    Player bo(server);

    ada.OpenRanking();
    ada.Join("Ada");
    ada.Quit();

    bo.OpenRanking();
    bo.Join("波");
    // Bo's own line repeats the second name of the grid.
    EXPECT_EQ(bo.NameAt("Grid/1") + " " + bo.NameAt("Grid/2") + " " + bo.NameAt("Own"), "Ada 波 波");
    bo.Quit();

    ada.now += 2h;
    ada.OpenRanking();
    EXPECT_EQ(ada.NameAt("Grid/1") + " " + ada.NameAt("Grid/2") + " " + ada.NameAt("Own"), "Ada 波 Ada");
}

}  // namespace
}  // namespace VeskGame
