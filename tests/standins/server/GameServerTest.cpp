/*
 * Runs a server on a loopback port and talks to it over HTTP. Requests are JSON objects of action,
 * meta and msg; signing up gives the meta that later uploads and ranking requests carry. The
 * ranking is flattened to one line per entry, so a test compares places, names, ownership and
 * coins at once. The database lies in a temporary folder and outlives a server that is replaced.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "online/net/NetActionId.h"
#include "online/net/NetBodyUserInfoUpload.h"
#include "standins/server/GameServer.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

using namespace NetActionId;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class GameServerTest : public testing::Test {
protected:
    httplib::Client Client() const {
        // BaseUrl ends in a slash, which is cut off because the client takes only scheme, host and
        // port.
        return httplib::Client(server->BaseUrl().substr(0, server->BaseUrl().size() - 1));
    }

    json Post(const std::string& body) const {
        return json::parse(Client().Post("/tovalin/gs.php", body, "application/json")->body);
    }

    json Ask(int action, const json& meta, const json& msg = json::object()) const {
        return Post(json{{"action", action}, {"meta", meta}, {"msg", msg}}.dump());
    }

    /// The "meta" of a new account.
    json SignUp() const {
        const json issued = Ask(ACTION_SIGN_UP_REQ, {}, {{"nickName", "New"}})["msg"];
        // The id is sent back as text: a number 7 in the reply becomes "7" here.
        return {{"accountId", issued["accountId"].dump()}, {"password", issued["password"]}};
    }

    static json Profile(const std::string& name, int stars) {
        const ClientRWTableAccount account{.NickName = name, .Coin = 77};
        // Only msg is kept, since Ask wraps it in a request of its own.
        return json::parse(NetBodyReqUserInfoUpload::Create(account, stars, 0, 0)->ToJsonString())["msg"];
    }

    std::vector<std::string> RankingSeenBy(const json& meta) const {
        const json reply = Ask(ACTION_RANKING_DOWNLOAD_REQ, meta);
        std::vector<std::string> lines;
        for (const json& user : reply["msg"]["users"]) {
            lines.push_back(user["num"].dump() + " " + user["nickName"].get<std::string>() +
                            (user["isMine"] == 1 ? " mine" : "") + (user.at("coin") != 0 ? " with coins" : ""));
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the server ends before the folder with its
    // database goes.
    TemporaryFolder folder;
    const Path database = folder.path / "players.db";
    std::optional<Server::GameServer> server{std::in_place, "http://127.0.0.1:0/", database};
};

TEST_F(GameServerTest, RanksThoseWhoUploadedAndRemembersThemWithoutTheirPasswords) {
    const json ada = SignUp();
    const json bo = SignUp();
    const json silent = SignUp();
    EXPECT_THAT(RankingSeenBy(ada), ElementsAre());
    Ask(ACTION_USERINFO_UPLOAD_REQ, ada, Profile("Ada", 5));
    Ask(ACTION_USERINFO_UPLOAD_REQ, bo, Profile("Bo'); --", 9));

    // The old server is destroyed before the new one is made on the same file, so the ranking
    // below has to come from disk.
    server.emplace("http://127.0.0.1:0/", database);
    // Ada's own entry comes again at the end, the only one with coins; silent uploaded nothing and
    // gets no such entry.
    EXPECT_THAT(RankingSeenBy(ada), ElementsAre("1 Bo'); --", "2 Ada", "2 Ada mine with coins"));
    EXPECT_THAT(RankingSeenBy(silent), ElementsAre("1 Bo'); --", "2 Ada"));
    EXPECT_NE(ada["password"], bo["password"]);
    EXPECT_THAT(*Files::Read(database), Not(HasSubstr(ada["password"].get<std::string>())));
}

TEST_F(GameServerTest, RefusesBadRequestsWithTheirCodes) {
    const json ada = SignUp();
    const json impostor = {{"accountId", ada["accountId"]}, {"password", SignUp()["password"]}};
    json tooManyStars = Profile("Ada", 1);
    // Cut to 32 bits, this would become a plausible 0, so the refusal shows that the value is
    // judged at its full width.
    tooManyStars["star"] = 1LL << 32;

    EXPECT_EQ(Post("")["code"], CODE_FAIL_RAW_NULL);
    EXPECT_EQ(Post(std::string(30000, '[') + std::string(30000, ']'))["code"], CODE_FAIL_RAW_NULL);
    EXPECT_EQ(Ask(100050, ada)["code"], CODE_FAIL_ACTION_CODE);
    EXPECT_EQ(Ask(ACTION_SIGN_UP_REQ, {}, {{"nickName", " "}})["code"], CODE_FAIL_ACTION_BODY);
    EXPECT_EQ(Ask(ACTION_USERINFO_UPLOAD_REQ, impostor, Profile("Eve", 1))["code"], CODE_FAIL_ACTION_BODY);
    EXPECT_EQ(Ask(ACTION_RANKING_DOWNLOAD_REQ, impostor)["code"], CODE_FAIL_ACTION_BODY);
    EXPECT_EQ(Ask(ACTION_USERINFO_UPLOAD_REQ, ada, tooManyStars)["code"], CODE_FAIL_ACTION_BODY);
    EXPECT_EQ(Ask(ACTION_USERINFO_UPLOAD_REQ, ada, {{"star", 1}})["code"], CODE_FAIL_ACTION_BODY);
    // None of the refused uploads may have left an entry.
    EXPECT_THAT(RankingSeenBy(ada), ElementsAre());
}

TEST_F(GameServerTest, ServesItsPagesAndNothingBesideThem) {
    EXPECT_THAT(Client().Get("/privacy/veskgame/privacy_policy.html")->body, HasSubstr("<h1>Privacy"));
    EXPECT_THAT(Client().Get("/privacy/veskgame/terms_of_service.html")->body, HasSubstr("<h1>Terms"));
    EXPECT_EQ(Client().Get("/../scenes/Scene_Main.yaml")->status, 404);
}

TEST_F(GameServerTest, ListensOnlyOnLoopbackAndNeverSharesItsPort) {
    // The second address names the port that the fixture's server already holds.
    for (const std::string& address : {std::string("http://0.0.0.0:0/"), server->BaseUrl()}) {
        EXPECT_THROW(Server::GameServer(address, database), std::runtime_error) << address;
    }
}

}  // namespace
}  // namespace VeskGame
