/*
 * Plays the ranking window against a scripted server: signing up, uploading the player,
 * downloading the list, and keeping the stored rows when something goes wrong. The set-up scripts
 * a good reply for each of the three requests, and a test then overrides or holds replies where it
 * needs to. Replies arrive later, so a test waits for them before it looks, unless the moment in
 * between is what it checks.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "online/OnlineGame.h"
#include "online/ranking/RankingProxy.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/TextInput.h"
#include "support/Harness.h"
#include "support/Rooms.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int SignUp = NetActionId::ACTION_SIGN_UP_REQ;
constexpr int Upload = NetActionId::ACTION_USERINFO_UPLOAD_REQ;
constexpr int Download = NetActionId::ACTION_RANKING_DOWNLOAD_REQ;

// Names somebody who is in none of the stored rows, so a reply wrongly taken over would show at
// once in the list.
constexpr const char* OthersOnly = R"({"users":[{"num":1,"nickName":"Newcomer"}]})";

class Ranking : public OnlineGame {
protected:
    void SetUp() override {
        server.Accept(SignUp, R"({"accountId":7,"password":"secret"})");
        server.Accept(Upload, "{}");
        // The rows come unsorted and the player's own is among them: the list is expected as Ada,
        // Bo, while the row marked isMine goes to the Own line with rank 9.
        server.Accept(Download, R"({"users":[{"num":2,"nickName":"Bo","country":"999","headIcon":"../x"},
            {"num":1,"nickName":"Ada","country":"033","gender":1,"isVip":1},{"num":9,"nickName":"Me","isMine":1}]})");
        BootToMenu();
        AwaitReplies();
    }

    static ClientRWTableAccount Account() { return *GetProxy<AccountProxy>()->Account(); }

    void OpenSignedUp() {
        // A saved account id is enough to count as signed up, so the tap leads to the upload and
        // not to the sign-up dialog.
        MustWrite(
            GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.AccountId = "7"; }));
        Tap("Window_Login/Ranking");
    }

    void Submit(const std::string& name) {
        // Type adds to what the field holds, so an earlier name has to go first.
        Find("Dialog_SignUp/Name").GetComponent<TextInput>()->SetText("");
        Tap("Dialog_SignUp/Name");
        Type(name);
        Tap("Submit");
    }

    void Refresh() {
        Tap("Window_Ranking/Refresh");
        AwaitReplies();
    }

    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const Object* line : Find("Window_Ranking/Grid").Children()) {
            if (line->IsActive()) {
                names.push_back(line->Find("Name")->GetComponent<Label>()->Text());
            }
        }
        return names;
    }

    std::pair<int, int> UploadsAndDownloads() {
        return {server.Received(Upload).size(), server.Received(Download).size()};
    }
};

TEST_F(Ranking, ANewPlayerChoosesAProfileSignsUpAndSeesTheList) {
    Tap("Window_Login/Ranking");
    EXPECT_FALSE(IsShown("Waiting"));
    EXPECT_TRUE(IsShown("Dialog_SignUp/Female/Chosen"));
    Tap("Dialog_SignUp/Male");
    Tap("Dialog_SignUp/Portrait");
    Tap("Portraits/12");
    Tap("Portraits/Ok");
    Tap("Dialog_SignUp/Flag");
    EXPECT_TRUE(IsShown("Flags/001/Selected"));
    Tap("Flags/007");
    EXPECT_FALSE(IsShown("Flags/001/Selected"));
    Tap("Flags/Ok");
    // This second visit picks 008 but leaves by Close, which must drop the choice: the request
    // below still carries 007.
    Tap("Dialog_SignUp/Flag");
    Tap("Flags/008");
    Tap("Flags/Close");
    Submit(" A b ");
    AwaitReplies();

    EXPECT_THAT(server.Received(SignUp),
                ElementsAre(EndsWith(R"({"nickName":" A b ","country":"007","gender":1,"headIcon":"12"}})")));
    EXPECT_EQ(Account().AccountId + Account().Password, "7secret");
    EXPECT_EQ(CountInLog("secret"), 0);
    EXPECT_THAT(Listed(), ElementsAre("Ada", "Bo"));
    EXPECT_EQ(Find("Own/Rank").GetComponent<Label>()->Text(), "9");
    EXPECT_TRUE(IsShown("Grid/1/Gold") && IsShown("Grid/1/Vip") && IsShown("Grid/1/Male") && IsShown("Grid/2/Female"));
    EXPECT_EQ(Find("Grid/1/Flag").GetComponent<Sprite>()->SpriteName(), "033");
    // Bo's country 999 falls back to flag 001.
    EXPECT_EQ(Find("Grid/2/Flag").GetComponent<Sprite>()->SpriteName(), "001");
    EXPECT_FALSE(IsShown("Waiting") || IsShown("Empty") || IsShown("Dialog_SignUp"));
}

TEST_F(Ranking, ABlankNameOrOneWithAForbiddenCharacterKeepsTheDialogOpen) {
    Tap("Window_Login/Ranking");
    // The blanks include the ideographic, no-break and em spaces, so trimming ASCII spaces alone
    // would not do.
    for (const char* name : {"   ", "\u3000\u3000", "\u00A0\u2003 ", "a:b", "a/b", "a'b", "a\"b", "a\\b"}) {
        Submit(name);
        EXPECT_TRUE(IsShown("Dialog_SignUp/NameRule/Broken")) << name;
    }
    EXPECT_EQ(Account().NickName, "");
}

TEST_F(Ranking, TheNameRuleIsAHintUntilTheTypedNameBreaksIt) {
    const auto isRefusing = [this] {
        EXPECT_NE(IsShown("Dialog_SignUp/NameRule/Hint"), IsShown("Dialog_SignUp/NameRule/Broken"));
        return IsShown("Dialog_SignUp/NameRule/Broken");
    };
    Tap("Window_Login/Ranking");
    EXPECT_FALSE(isRefusing());
    Tap("Dialog_SignUp/Name");
    Type("Newbie");
    EXPECT_FALSE(isRefusing());
    Type("/");
    EXPECT_TRUE(isRefusing());
}

// What the rule takes is what the field and the list draw: emoji in their colours, and no boxes.
TEST_F(Ranking, TheNameRuleTakesANameExactlyWhenEveryCharacterOfItIsDrawn) {
    struct Case {
        std::string name;
        bool isTaken;
    };
    Tap("Window_Login/Ranking");
    Label& drawn = *Find("Dialog_SignUp/Name/Label").GetComponent<Label>();
    // The last two names hold private-use characters, for which the fonts have no glyph. The rule
    // and the label are checked on the same text, so neither can change without the other.
    for (const auto& [name, isTaken] :
         {Case{"🐙 Octo", true}, Case{"😀", true}, Case{"Zoë 👍🏽", true}, Case{"สมชาย", true}, Case{"小明", true},
          Case{"a\U0010FF00", false}, Case{"\U000F0001", false}}) {
        Find("Dialog_SignUp/Name").GetComponent<TextInput>()->SetText("");
        Tap("Dialog_SignUp/Name");
        Type(name);
        EXPECT_EQ(IsShown("Dialog_SignUp/NameRule/Broken"), !isTaken) << name;
        EXPECT_EQ(drawn.Block().HasMissingGlyphs(), !isTaken) << name;
    }
    Submit("🐙 Octo");
    EXPECT_EQ(Account().NickName, "🐙 Octo");
}

TEST_F(Ranking, AListedNameLeavesOutWhatNoFontDraws) {
    // The escaped pair is U+F0001, which the sign-up rule refuses. Here it comes from the server,
    // so the list has to leave it out by itself.
    server.Accept(Download, R"({"users":[{"num":1,"nickName":"🐙 Octo\uDB80\uDC01"},{"num":2,"nickName":"😀"}]})");
    OpenSignedUp();
    AwaitReplies();
    EXPECT_THAT(Listed(), ElementsAre("🐙 Octo", "😀"));
    for (const Object* line : Find("Window_Ranking/Grid").Children()) {
        if (line->IsActive()) {
            EXPECT_FALSE(line->Find("Name")->GetComponent<Label>()->Block().HasMissingGlyphs());
        }
    }
}

TEST_F(Ranking, ASignUpReplyWithoutAnAccountCountsAsFailed) {
    Tap("Window_Login/Ranking");
    // One reply lacks the account id and the other holds no object at all.
    for (const char* msg : {R"({"password":"x"})", "null"}) {
        server.Accept(SignUp, msg);
        Submit("Ada");
        AwaitReplies();
        EXPECT_FALSE(Account().IsSignUpDone());
        EXPECT_TRUE(IsShown("Empty"));
        Refresh();
    }
    EXPECT_EQ(UploadsAndDownloads(), std::pair(0, 0));
}

TEST_F(Ranking, ASecondSubmitNeverReplacesTheCredentials) {
    Tap("Window_Login/Ranking");
    // Holding the reply keeps the sign-up under way during the refresh. The later reply offers
    // account 8, yet the id stays 7 and one request is all the server sees.
    server.Hold();
    Submit("Ada");
    Tap("Window_Ranking/Refresh");
    server.Release();
    AwaitReplies();
    server.Accept(SignUp, R"({"accountId":8,"password":"other"})");
    Submit("Ada");
    AwaitReplies();

    EXPECT_EQ(Account().AccountId, "7");
    EXPECT_EQ(server.Received(SignUp).size(), 1u);
}

TEST_F(Ranking, UploadsAfterHalfAnHourAndDownloadsAfterAnHour) {
    OpenSignedUp();
    AwaitReplies();
    // Counted from the first run, the refreshes fall at 1790, 1810, 3590 and 3610 seconds. The
    // last two both upload although they are 20 seconds apart, so the half hour does not begin
    // anew with an upload; only 3610 passes the hour for the download.
    const std::tuple<std::chrono::seconds, int, int> steps[] = {{1790s, 1, 1}, {20s, 2, 1}, {1780s, 3, 1}, {20s, 4, 2}};
    for (const auto& [wait, uploads, downloads] : steps) {
        AdvanceClock(wait);
        Refresh();
        EXPECT_EQ(UploadsAndDownloads(), std::pair(uploads, downloads));
    }
}

TEST_F(Ranking, CharmBeyondWhatTheUploadHoldsGoesUpAsTheMost) {
    SaveLargestCharms();
    OpenSignedUp();
    AwaitReplies();
    ASSERT_EQ(server.Received(Upload).size(), 1u);
    EXPECT_THAT(server.Received(Upload).front(), HasSubstr(R"("charm":2147483647})"));
}

TEST_F(Ranking, TheStoredRowsOutliveEveryFailure) {
    OpenSignedUp();
    AwaitReplies();
    // Makes a download due, without which the refreshes below would not ask for the list.
    AdvanceClock(2h);
    const auto expectOldList = [this] {
        EXPECT_THAT(Listed(), ElementsAre("Ada", "Bo"));
        EXPECT_FALSE(IsShown("Waiting"));
    };
    auto replies = BadReplies(Download, OthersOnly);
    // A row whose num is text spoils the whole reply, and an empty list counts as a failure too.
    replies.push_back({ScriptedServer::Success(Download, R"({"users":[{"num":1},{"num":"two"}]})")});
    replies.push_back({ScriptedServer::Success(Download, R"({"users":[]})")});
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 80));
        server.On(Download, reply);
        Refresh();
        expectOldList();
    }

    server.Accept(Download, OthersOnly);
    // RAISE(FAIL) stops the insert but undoes nothing done before it, so the code that writes the
    // list has to keep the old rows itself.
    MustWrite(SaveDB().Execute(
        "CREATE TRIGGER Refuse BEFORE INSERT ON ClientRWTableRankingUser BEGIN SELECT RAISE(FAIL, 'no'); END"));
    Refresh();
    ExpectError("cannot write");
    expectOldList();

    server.Hold();
    Tap("Window_Ranking/Refresh");
    EXPECT_TRUE(IsShown("Waiting"));
    // The reply stays held, so Waiting has to go away without it within this time.
    RunFor(20s);
    expectOldList();

    Settings().ServerUrl = "http://127.0.0.1:1/";
    Refresh();
    expectOldList();
}

TEST_F(Ranking, ARunGoesOnWithoutItsWindow) {
    server.Hold();
    OpenSignedUp();
    Tap("Window_Ranking/Back");
    EXPECT_TRUE(IsShown("Window_Login"));
    server.Release();
    AwaitReplies();

    // The reply has three rows; the player's own is not among the two counted here.
    EXPECT_EQ(GetProxy<RankingProxy>()->GetTopDatas().size(), 2u);
    EXPECT_EQ(CountInLog("下载排行榜数据开始+"), 0);
}

TEST_F(Ranking, ARefreshDuringTheUploadSharesItsReply) {
    server.Hold();
    OpenSignedUp();
    Tap("Window_Ranking/Refresh");
    server.Release();
    AwaitReplies();

    EXPECT_EQ(UploadsAndDownloads(), std::pair(1, 1));
    EXPECT_THAT(Listed(), ElementsAre("Ada", "Bo"));
}

}  // namespace
}  // namespace VeskGame
