/*
 * Checks the JSON that request bodies write and which reply texts the bodies accept, without a
 * server. Read wraps a message in a successful envelope, so that its body decides the result,
 * while the envelope and password tests call Parse on whole texts. Refusals are told apart by the
 * log: one line is for text that cannot be read, another for a code other than success.
 */
#include "core/common/GameTime.h"
#include "online/net/NetBodyCheckVersion.h"
#include "online/net/NetBodyRankingDownload.h"
#include "online/net/NetBodySignUp.h"
#include "online/net/NetBodyUserInfoUpload.h"
#include "online/net/PasswordFilter.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Protocol : public Game {
protected:
    void SetUp() override { BootToMenu(); }

    // Takes msg as raw JSON, so "null" means a null body. A refused reply comes back as nullopt,
    // on which value() throws and fails the test.
    template <class Reply>
    static std::optional<Reply> Read(const std::string& msg) {
        Reply reply;
        return reply.Parse(R"({"code":200,"action":1,"msg":)" + msg + "}") ? std::optional(reply) : std::nullopt;
    }
};

// Compares just the end of each envelope, so the meta in front of msg plays no part.
TEST(Requests, WriteTheirMembersInOrder) {
    const ClientRWTableAccount account{.NickName = "Zoë \"Z\"",
                                       .Country = "042",
                                       .Gender = 2,
                                       .HeadIcon = "07",
                                       .UserLevel = 3,
                                       .UserExp = 4,
                                       .Coin = 5,
                                       .Star = 99,
                                       .Hint = 6,
                                       .GoldHint = 7,
                                       .Recharge = 8,
                                       .WinCount = 9,
                                       .FailCount = 10,
                                       .BattleCount = 11,
                                       .IsSubscription = 1};
    // Left without its closing brace, because the upload body goes on with more members after
    // these.
    const std::string profile = R"(,"msg":{"nickName":"Zoë \"Z\"","country":"042","gender":2,"headIcon":"07")";

    EXPECT_THAT(NetBodyReqCheckVersion::Create("US", "en")->ToJsonString(),
                EndsWith(R"(,"msg":{"country":"US","lang":"en"}})"));
    EXPECT_THAT(NetBodyReqSignUp::Create(account)->ToJsonString(), EndsWith(profile + "}}"));
    // The numbers 12, 13 and 14 end up as star, passedLevel and charm. The account's own Star of
    // 99 must not appear, while isVip comes from its IsSubscription.
    EXPECT_THAT(NetBodyReqUserInfoUpload::Create(account, 12, 13, 14)->ToJsonString(),
                EndsWith(profile + R"(,"isVip":1,"userLevel":3,"userExp":4,"coin":5,"star":12,"hint":6,"goldHint":7,)"
                                   R"("recharge":8,"winCount":9,"failCount":10,"battleCount":11,"banCount":0,)"
                                   R"("passedLevel":13,"charm":14}})"));
}

TEST_F(Protocol, AnEnvelopeNeedsAllItsMembersAndTheCodeOfSuccess) {
    for (const char* text : {"null", "[]", "{", R"({"code":"200","action":1,"msg":null})", R"({"code":200,"msg":null})",
                             R"({"code":200,"action":1})", R"({"code":200,"action":1,"msg":[]})"}) {
        log.clear();
        EXPECT_FALSE(NetBodyDataRes().Parse(text)) << text;
        // The line gives the size and not the text: "[]" is logged as 2 bytes.
        EXPECT_EQ(CountInLog(fmt::format("网络数据解析错误:{} bytes", std::string_view(text).size())), 1);
    }
    log.clear();
    // An empty reply is refused as well, but without a line in the log.
    EXPECT_FALSE(NetBodyDataRes().Parse(""));
    EXPECT_TRUE(log.empty());
    // The code is judged before the missing members, so this is an error of processing and not of
    // parsing.
    EXPECT_FALSE(NetBodyDataRes().Parse(R"({"code":1000})"));
    EXPECT_EQ(CountInLog("网络数据处理错误:"), 1);
}

TEST_F(Protocol, AVersionReplyTakesDefaultsForAbsentMembersAndZerosForANullBody) {
    const auto sparse = Read<NetBodyResCheckVersion>(R"({"adWinGap":9,"url":null,"ads":[null,
        {"id":"a","place":2,"img":"i","url":"u","exclude":"|x||y"}]})")
                            .value();
    // Only adWinGap was given; the other three take their defaults of 5, 3 and 3.
    EXPECT_EQ(sparse.ToString(), " NetBodyResCheckVersion Code=200 AdWinHold=5 AdWinGap=9 AdFailHold=3 AdFailGap=3");
    // Without a time in the reply the phone's clock is used.
    EXPECT_EQ(sparse.Time, PhoneSec());
    // The null entry is skipped, not stored as a blank promotion.
    ASSERT_EQ(sparse.PushAds.size(), 1u);
    // Empty pieces between the bars are dropped, so "|x||y" gives x and y.
    EXPECT_THAT(sparse.PushAds[0].GetExcludeApps(), ElementsAre("x", "y"));

    const auto empty = Read<NetBodyResCheckVersion>("null").value();
    // A null body skips the defaults: the hold is 0 rather than 5, and the time is 0 rather than
    // the phone's.
    EXPECT_EQ(empty.AdWinHold + empty.AdFailGap + empty.Time, 0);
    // Ads of the wrong type count as none, although a missing member or a wrong entry inside the
    // list makes the reply unreadable.
    EXPECT_TRUE(Read<NetBodyResCheckVersion>(R"({"ads":7})").value().PushAds.empty());
}

TEST_F(Protocol, OneMistypedOrMissingMemberMakesAReplyUnreadable) {
    // Most cases carry a null ads member, which is accepted, so the other member is what fails.
    // 2147483648 is one more than a 32-bit int holds, and 1.0 is refused although its value is
    // whole.
    for (const char* msg : {"{}", R"({"ads":null,"time":2147483648})", R"({"ads":null,"time":18446744073709551615})",
                            R"({"ads":null,"time":1.0})", R"({"ads":null,"time":"1"})", R"({"ads":null,"url":1})",
                            R"({"ads":[{"id":"a","place":2,"img":"i","url":"u"}]})", R"({"ads":[3]})"}) {
        EXPECT_FALSE(Read<NetBodyResCheckVersion>(msg)) << msg;
    }
    for (const char* msg : {"{}", R"({"users":[3]})", R"({"users":[{"star":true}]})"}) {
        EXPECT_FALSE(Read<NetBodyResRankingDownload>(msg)) << msg;
    }
}

TEST_F(Protocol, RankingRowsAndCredentialsAreRead) {
    const auto rows =
        Read<NetBodyResRankingDownload>(R"({"users":[{"num":4,"nickName":"Ada","charm":-2147483648},null]})")
            .value()
            .RankingDatas;
    ASSERT_EQ(rows.size(), 2u);
    // The lowest 32-bit value still fits.
    EXPECT_EQ(std::tie(rows[0].Num, rows[0].NickName, rows[0].Charm), std::tuple(4, "Ada", INT32_MIN));
    // A null row stays in the list as a blank one with the phone's time, unlike a null promotion.
    EXPECT_EQ(std::tie(rows[1].Num, rows[1].NickName, rows[1].LatestUpdateSec), std::tuple(0, "", PhoneSec()));
    // A number is accepted as the account id and kept as text, and a missing one reads as "0".
    EXPECT_EQ(Read<NetBodyResSignUp>(R"({"accountId":12})").value().AccountId, "12");
    EXPECT_EQ(Read<NetBodyResSignUp>("{}").value().AccountId, "0");
}

TEST_F(Protocol, NeitherAWarningNorTheLoggedReplyCarriesThePassword) {
    // A remembered password is masked wherever it stands, which the last case needs: there it is
    // part of a sentence under another name.
    PasswordFilter::Remember("known-secret");
    // The password is followed by an escaped quote, cut off before its closing quote, broken by an
    // invalid byte or put in an array, so masking cannot rely on the text being valid JSON.
    for (const char* text : {R"({"code":1201,"msg":{"password":"a\"secret"},"then":1})",
                             R"({"code":200,"action":1,"msg":{"password" : "secret)",
                             "{\"code\":200,\"action\":1,\"msg\":{\"password\":\"secret\xFF\"}}",
                             R"({"code":200,"action":1,"msg":{"password":["secret"]}})",
                             R"({"code":200,"action":1,"msg":{"accountId":"x","password":"secret"}})",
                             R"({"code":1201,"why":"known-secret is wrong"})"}) {
        log.clear();
        EXPECT_FALSE(NetBodyResSignUp().Parse(text));
        // Both kinds of refusal share this beginning, so exactly one line is logged whichever
        // applies.
        EXPECT_EQ(CountInLog("网络数据"), 1) << text;
        EXPECT_EQ(CountInLog("secret"), 0) << text;
        const std::string logged = PasswordFilter::ForLog(text);
        EXPECT_THAT(logged, testing::StartsWith(R"({"code":)"));
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr("secret"))) << text;
    }
    // The two backslashes are one escaped backslash, so the quote after them ends the value.
    // Reading it as an escaped quote would swallow the member b.
    EXPECT_EQ(PasswordFilter::Apply(R"({"password":"a\\","b":1})"), R"({"password":,"b":1})");
}

}  // namespace
}  // namespace VeskGame
