/*
 * Sends requests to a scripted server and checks what is posted, what the caller gets back and
 * what the log shows of it. A test sets a reply with server.On, takes a slot from the pool, sends
 * it with Record as the callback and waits in AwaitOutcomes. The outcomes are shared by the
 * requests of a test and stand in the order in which the callbacks ran.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "online/OnlineGame.h"
#include "online/net/NetBodyRankingDownload.h"
#include "online/net/NetBodySignUp.h"
#include "runtime/base/Strings.h"
#include "support/Harness.h"

namespace VeskGame {
namespace {

using testing::ElementsAre;

// Three different actions: two fill the pool and the third finds it full.
constexpr int First = 100040;
constexpr int Second = 100050;
constexpr int Third = 100060;

class NetClient : public OnlineGame {
protected:
    void SetUp() override { BootToMenu(); }

    /// From the foreground pool, which the game itself leaves alone.
    static HttpActionItem* Slot(int action) { return GetNetActionFg(action, NetBodyReqRankingDownload::Create()); }

    HttpDelegate Record() {
        return [this](HttpActionItem& slot) {
            // The reply is read only after a success; otherwise the flag tells a timeout from
            // other failures.
            outcomes.push_back(slot.IsSucc ? slot.ResReply->Text() : slot.IsTimeOut ? "timed out" : "failed");
        };
    }

    void AwaitOutcomes(size_t count) {
        // Waits for at least this many, so a test still has to compare the whole list to catch an
        // extra outcome.
        Await([=, this] { return outcomes.size() >= count; });
    }

    std::vector<std::string> outcomes;
};

TEST_F(NetClient, PostsTheExactEnvelopeAndLogsItWithoutThePassword) {
    MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) {
        account.AccountId = "12";
        account.Password = "secret";
    }));
    // The reply holds a password too, so request and reply both have to be masked in the log.
    server.On(First, {R"({"password":"new secret"})"});
    Slot(First)->Send(Record());
    AwaitOutcomes(1);

    EXPECT_THAT(server.Received(First),
                ElementsAre(R"({"action":100040,"isTest":false,)"
                            R"("meta":{"accountId":"12","password":"secret","version":100,"platform":1},"msg":{}})"));
    // Masking concerns the log alone, and the caller gets the password as it was sent.
    EXPECT_THAT(outcomes, ElementsAre(R"({"password":"new secret"})"));
    // In the logged meta, version follows accountId directly: the password member is gone, name
    // and all.
    EXPECT_EQ(CountInLog(R"(发送数据={"action":100040,"isTest":false,"meta":{"accountId":"12","version":100,)"), 1);
    EXPECT_EQ(CountInLog("secret"), 0);
}

TEST_F(NetClient, LogsOnlyTheBeginningOfALongRequestOrReply) {
    constexpr size_t LongestLine = 5000;
    MustWrite(
        GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) { account.Password = "secret"; }));
    // The long name makes the request too long for the log as well.
    const ClientRWTableAccount profile{.NickName = std::string(20'000, 'n')};
    // The password comes at the end, where a cut might have caught it half.
    const std::string hostile = R"({"code":1201,"msg":")" + std::string(750'000, 'r') + R"(","password":"secret"})";
    server.On(First, {hostile});
    GetNetActionFg(First, NetBodyReqSignUp::Create(profile))->Send(Record());
    AwaitOutcomes(1);
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes.front() == hostile) << "the caller is given the whole reply";
    // Code 1201 is not success, so Parse refuses the reply and logs the error line that is counted
    // below.
    EXPECT_FALSE(NetBodyDataRes().Parse(outcomes.front()));

    EXPECT_EQ(CountInLog("发送数据={\"action\":100040"), 1);
    EXPECT_EQ(CountInLog("得到返回结果：{\"code\":1201"), 1);
    EXPECT_EQ(CountInLog("网络数据处理错误:code=1201"), 1);
    // The length of what the log would hold whole, without the password.
    const auto loggedSize = static_cast<int64_t>(hostile.size() - std::string_view(R"("secret")").size());
    // The reply has 20 + 750,000 + 22 = 750,042 bytes. Without the 8 of the quoted password the
    // log gives 750,034, so the size is taken after masking but before the cut.
    EXPECT_EQ(CountInLog(fmt::format("... ({} bytes in all)", WithThousands(loggedSize))), 1);
    // One note is for the request and one for the reply; the error line has none.
    EXPECT_EQ(CountInLog("bytes in all)"), 2);
    for (const LogEntry& entry : log) {
        EXPECT_LT(entry.message.size(), LongestLine) << entry.message.substr(0, 100);
    }
    EXPECT_EQ(CountInLog("secret"), 0);
}

TEST_F(NetClient, LogsTheControlCharactersOfAReplyAsEscapes) {
    // A zero would end the printed line there, and the others would reach the terminal, begin a line of their own, or
    // turn the rest of the line round. Well-formed UTF-8 as they are, the later ones are no text all the same; the
    // characters beside each range are.
    using namespace std::string_literals;
    // The s suffix takes the length from the literal, so the string goes on past its embedded
    // zero.
    const std::string hostile =
        "{\"code\":1201,\"msg\":\"a\0b\x1b[2Jc\n[Error] d\x7f"
        "\xc2\x85|\xc2\x9b[2J|\xc2\xa0|\xe2\x80\xa7|\xe2\x80\xa8[Error]|\xe2\x80\xa9|"
        "\xe2\x80\xaa|\xe2\x80\xae|\xe2\x80\xaf|\xe2\x81\xa6|\xe2\x81\xa9|\xe2\x81\xaa|"
        "\xe2\x80\x8f|\xd8\x9c\"}"s;
    server.On(First, {hostile});
    Slot(First)->Send(Record());
    AwaitOutcomes(1);
    ASSERT_TRUE(outcomes.front() == hostile) << "the caller is given the reply as it came";
    const std::string logged = R"(得到返回结果：{"code":1201,"msg":"a\x00b\x1b[2Jc\x0a[Error] d\x7f)"
                               R"(\u0085|\u009b[2J|)"
                               "\xc2\xa0|\xe2\x80\xa7|"
                               R"(\u2028[Error]|\u2029|\u202a|\u202e|)"
                               "\xe2\x80\xaf|"
                               R"(\u2066|\u2069|)"
                               "\xe2\x81\xaa|"
                               R"(\u200f|\u061c"})";
    EXPECT_EQ(CountInLog(logged), 1);
    EXPECT_EQ(CountInLog("\0"s), 0);
}

TEST_F(NetClient, LogsEachReplyOnceAsTextAndWithinTheCut) {
    using namespace std::string_literals;
    std::string zeros;
    // Each zero takes four characters as an escape, so 1024 of them fill 4096. The cut therefore
    // counts escaped text, while the size in the note is that of the raw reply, 200,000.
    for (int escape = 0; escape < 1024; ++escape) {
        zeros += R"(\x00)";
    }
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200'000, '\0'), "得到返回结果：" + zeros + "... (200,000 bytes in all)"},
        // A stray continuation, a lead byte without its continuation, half of a UTF-16 pair, an overlong form.
        {"{\"msg\":\"café \x80 \xc3( \xed\xa0\x80 \xc0\xaf\"}"s,
         R"(得到返回结果：{"msg":"café \x80 \xc3( \xed\xa0\x80 \xc0\xaf"})"},
    };
    for (const auto& [reply, logged] : cases) {
        // Both lists start empty for each case, as the counts and outcomes.front() must belong to
        // this reply.
        log.clear();
        outcomes.clear();
        server.On(First, {reply});
        Slot(First)->Send(Record());
        AwaitOutcomes(1);
        EXPECT_FALSE(NetBodyDataRes().Parse(outcomes.front()));
        const std::string_view escaped = std::string_view(logged).substr(std::string_view("得到返回结果：").size());
        EXPECT_EQ(CountInLog(logged), 1) << escaped.substr(0, 40);
        // Searching for the start of the reply without its prefix would also find it in the parse
        // error line, which must not repeat it.
        EXPECT_EQ(CountInLog(escaped.substr(0, 20)), 1) << "the reply is logged once";
        EXPECT_EQ(CountInLog("网络数据解析错误:"), 1);
    }
}

TEST_F(NetClient, APoolCarriesTwoActionsAtOnceAndThenReusesItsFirstIdleSlot) {
    HttpActionItem* first = Slot(First);
    first->Send(Record());
    // An action that is still being sent gets no second slot.
    EXPECT_EQ(Slot(First), nullptr);
    EXPECT_EQ(CountInLog("网络请求已经在发送中!100040"), 1);

    Slot(Second)->Send(Record());
    // Two actions are under way, so even a new one gets null and an error that describes it.
    EXPECT_EQ(Slot(Third), nullptr);
    ExpectError("已经超过同时可发送的最大请求错误！NetActionData ActionId=100060 ReturnMsgId=0 Datas=0");

    AwaitOutcomes(2);
    // No reply was set for either action, so both fail, and that frees their slots.
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed"));
    EXPECT_EQ(Slot(Third), first);
    // A reused slot takes the name of its new action.
    EXPECT_EQ(first->Owner().name, "100060");
}

TEST_F(NetClient, TimesOutAfterTwentySecondsOfFramesAndNeverSeesTheLateReply) {
    server.On(First, {"late"});
    server.Hold();
    Slot(First)->Send(Record());
    // The request has to reach the server first, so that a held reply is what the slot is waiting
    // for.
    Await([&] { return !server.Received(First).empty(); });
    RunFor(17.5s);
    EXPECT_TRUE(outcomes.empty());
    // Together 17.5 and 2.6 make 20.1 seconds, just past the limit of twenty.
    RunFor(2.6s);
    EXPECT_THAT(outcomes, ElementsAre("timed out"));

    // The old reply can come through now, and it must not turn up before or instead of "next".
    server.Release();
    server.On(Second, {"next"});
    Slot(Second)->Send(Record());
    AwaitOutcomes(2);
    EXPECT_THAT(outcomes, ElementsAre("timed out", "next"));
}

TEST_F(NetClient, ASlotCanBeSentAgainFromItsOwnCallback) {
    server.On(First, {"again"});
    // The first callback records nothing and sends the same slot again, so two requests give one
    // outcome.
    Slot(First)->Send([this](HttpActionItem& slot) { slot.Send(Record()); });
    AwaitOutcomes(1);
    // Longer than the timeout, so a timer left over from the first send would show up as a second
    // outcome.
    RunFor(21s);
    EXPECT_THAT(outcomes, ElementsAre("again"));
    EXPECT_EQ(server.Received(First).size(), 2u);
}

TEST_F(NetClient, RefusesAnythingButOneRequestBody) {
    HttpActionItem& slot = *Slot(First);
    // The slot already came with one body, so this makes two.
    slot.AddData(NetBodyReqRankingDownload::Create());
    slot.Send(Record());
    ExpectError("填充请求body数量错误！100040 count=2");
    slot.CleanDatas();
    slot.Send(Record());
    ExpectError("count=0");
    // A reply body is the right number of bodies but the wrong kind.
    slot.AddData(std::make_shared<NetBodyResRankingDownload>());
    slot.Send(Record());
    ExpectError("填充请求body格式错误！100040");

    ExpectError("数据格式验证失败！100040");
    // A refused send must leave the slot idle, or it would block its action.
    EXPECT_FALSE(slot.IsSending());
}

}  // namespace
}  // namespace VeskGame
