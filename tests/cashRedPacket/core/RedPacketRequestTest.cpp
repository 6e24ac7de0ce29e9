// Request paths, bodies and stored player values; reply records read from JSON.
#include <nlohmann/json.hpp>

#include "RedPacketTestSupport.h"

namespace rptest {
namespace {

namespace prefs = engine::PlayerPrefs;

class RedPacketRequestTest : public RedPacketTest {};

struct PathCase {
    const char* name;
    std::function<std::shared_ptr<CGBase>()> make;
    // Expected path with no stored strategy, then for "A", "B", "C", "D".
    std::array<const char*, 5> paths;
};

template <class T, class... A>
std::function<std::shared_ptr<CGBase>()> Make(A... args) {
    return [=] { return std::make_shared<T>(args...); };
}

TEST_F(RedPacketRequestTest, PathOfEveryRequestForEachStrategy) {
    const std::vector<PathCase> cases = {
        {"CGRegister",
         Make<CGRegister>(),
         {"register", "register", "register", "register", "register"}},
        {"CGLogin", Make<CGLogin>(), {"login/v2", "login/v2", "login/v2", "login/v2", "login/v2"}},
        {"CGNewLogin",
         Make<CGNewLogin>(),
         {"new/login", "new/login", "new/login", "new/login", "new/login"}},
        {"CGInitModel",
         Make<CGInitModel>(),
         {"init/simple/models", "init/simple/models", "init/simple/models", "c/init/simple_models",
          "/d/init/simple_models"}},
        {"CGGamePass",
         Make<CGGamePass>(3, 3),
         {"new/gamepass", "new/gamepass", "new/gamepass", "c/gamepass", "d/gamepass"}},
        {"CGADCount",
         Make<CGADCount>(0.5, true, 1),
         {"ad/counting", "ad/counting", "ad/counting", "ad/counting", "ad/counting"}},
        {"CGBindWechat",
         Make<CGBindWechat>(std::string("code")),
         {"bind/wechat", "bind/wechat", "bind/wechat", "c/bind/wechat", "d/bind/wechat"}},
        {"CGBubbleRed",
         Make<CGBubbleRed>(1),
         {"bubble/red", "bubble/red", "bubble/red", "c/bubble/red", "bubble/red"}},
        {"CGCash", Make<CGCash>(), {"cash/v2", "cash/v2", "cash/v2", "cash/v2", "cash/v2"}},
        {"CGCashDraw",
         Make<CGCashDraw>(),
         {"new/cashdraw", "new/cashdraw", "new/cashdraw", "c/cashdraw", "d/cashdraw"}},
        {"CGCashRecord",
         Make<CGCashRecord>(),
         {"cash/record/v2", "cash/record/v2", "cash/record/v2", "cash/record/v2",
          "cash/record/v2"}},
        {"CGCashTrigger",
         Make<CGCashTrigger>(),
         {"cash/trigger/v2", "cash/trigger/v2", "cash/trigger/v2", "cash/trigger/v2",
          "cash/trigger/v2"}},
        {"CGConvertGold",
         Make<CGConvertGold>(),
         {"/b/gold/convert", "/b/gold/convert", "/b/gold/convert", "/b/gold/convert",
          "/b/gold/convert"}},
        {"CGDoubleReward",
         Make<CGDoubleReward>(5),
         {"new/double/reward", "new/double/reward", "new/double/reward", "c/double/reward",
          "d/double/reward"}},
        {"CGLogout",
         Make<CGLogout>(),
         {"/log/out", "/log/out", "/log/out", "/log/out", "/log/out"}},
        {"CGLookAd",
         Make<CGLookAd>(4),
         {"look/ad/v2", "look/ad/v2", "look/ad/v2", "look/ad/v2", "look/ad/v2"}},
        {"CGLotteryTrigger",
         Make<CGLotteryTrigger>(),
         {"new/drawtrigger", "new/drawtrigger", "new/drawtrigger", "c/drawtrigger",
          "d/drawtrigger"}},
        {"CGMoneyRecord",
         Make<CGMoneyRecord>(),
         {"money/record", "money/record", "money/record", "money/record", "money/record"}},
        {"CGRed2GetTaskReward",
         Make<CGRed2GetTaskReward>(1, 2),
         {"new/target/reward", "new/target/reward", "new/target/reward", "c/target/reward",
          "d/target/reward"}},
        {"CGRed2Task",
         Make<CGRed2Task>(1),
         {"new/achieve", "new/achieve", "new/achieve", "c/achieve", "d/achieve"}},
        {"CGRed2UpdateTask", Make<CGRed2UpdateTask>(), {"", "", "", "", ""}},
        {"CGRed3CountRed",
         Make<CGRed3CountRed>(),
         {"c/target/reward", "c/target/reward", "c/target/reward", "c/target/reward",
          "c/target/reward"}},
        {"CGRed3Lottery",
         Make<CGRed3Lottery>(1),
         {"/c/play/single_draw", "/c/play/single_draw", "/c/play/single_draw",
          "/c/play/single_draw", "/c/play/single_draw"}},
        {"CGRed4Sign",
         Make<CGRed4Sign>(1),
         {"new/signtrigger", "new/signtrigger", "new/signtrigger", "c/signtrigger",
          "d/signtrigger"}},
        {"CGRed4TurnTable",
         Make<CGRed4TurnTable>(),
         {"/d/turntable", "/d/turntable", "/d/turntable", "/d/turntable", "/d/turntable"}},
        {"CGRedRain",
         Make<CGRedRain>(),
         {"new/redrain", "new/redrain", "new/redrain", "c/redrain", "d/redrain"}},
        {"CGSignTrigger",
         Make<CGSignTrigger>(),
         {"new/signtrigger", "new/signtrigger", "new/signtrigger", "c/signtrigger",
          "d/signtrigger"}},
        {"CGWechatCash",
         Make<CGWechatCash>(2),
         {"wechat/cash", "wechat/cash", "wechat/cash", "c/wechat/cash", "/d/wechat/cash"}},
    };
    const std::array<const char*, 5> strategies = {"", "A", "B", "C", "D"};
    for (size_t s = 0; s < strategies.size(); ++s) {
        prefs::DeleteAll();
        if (*strategies[s]) CGBase::SetUserStrategy(strategies[s]);
        for (const PathCase& c : cases)
            EXPECT_EQ(c.make()->GetPath(), c.paths[s])
                << c.name << " strategy '" << strategies[s] << "'";
    }
}

TEST_F(RedPacketRequestTest, ReplyTypeNamesFollowTheFullTypeName) {
    EXPECT_EQ(CGRegister().GetReceiveType(), "vumo.cashRedPacket.GCRegister");
    EXPECT_EQ(CGInitModel().GetReceiveType(), "vumo.cashRedPacket.GCInitModel");
    EXPECT_NE(CGRedRain().GetReceiveType(), CGGamePass().GetReceiveType());
    // Claims of every kind share one reply type.
    EXPECT_EQ(CGRed3CountRed().GetReceiveType(), "vumo.cashRedPacket.GCRed3CountRed");
    EXPECT_EQ(CGRed2GetTaskReward(3, 1).GetReceiveType(),
              CGRed2GetTaskReward(4, 1).GetReceiveType());
    // A named reply can be made by name, and a request makes its own.
    EXPECT_TRUE(
        dynamic_cast<GCRed3Lottery*>(CreateReplyByName(CGRed3Lottery(100).GetReceiveType()).get()));
    EXPECT_TRUE(dynamic_cast<GCWechatCash*>(CGWechatCash(2).CreateReply().get()));
    EXPECT_FALSE(CreateReplyByName("vumo.cashRedPacket.GCNoSuchReply"));
}

std::vector<std::string> Keys(const std::string& json) {
    std::vector<std::string> keys;
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json);
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST_F(RedPacketRequestTest, BodiesOpenWithBaseFieldsThenOwnFieldsInOrder) {
    CGCashTrigger cash("acc", "13800000000", "name", 0.1f);
    cash.userID = 42;
    cash.userType = "B";
    cash.time = 1700000000123;
    EXPECT_EQ(
        cash.ToJson(),
        R"({"userID":42,"isLoginMsg":false,"userType":"B","time":1700000000123,)"
        R"("cashNum":0.1,"aliPayAccount":"acc","phoneNumber":"13800000000","realName":"name"})");

    CGADCount count(0.3, true, 1);
    EXPECT_EQ(count.ToJson(), R"({"userID":0,"isLoginMsg":false,"userType":"","time":0,)"
                              R"("adType":1,"isActiveClick":true,"price":0.3})");

    // The login requests repeat the strategy field of the base: it is written once, in the
    // base position, so the body has no duplicate key.
    CGRegister reg;
    std::vector<std::string> keys = Keys(reg.ToJson());
    std::vector<std::string> expected = {
        "userID",     "isLoginMsg", "userType",       "time",        "device",
        "deviceidfa", "appversion", "deviceudid",     "gamePackage", "realGamePackage",
        "channelId",  "IMEI",       "supportUserType"};
    EXPECT_EQ(keys, expected);
    auto body = nlohmann::json::parse(reg.ToJson());
    EXPECT_EQ(body["isLoginMsg"], true);
    EXPECT_EQ(body["userType"], "");
    EXPECT_EQ(body["supportUserType"], nlohmann::json::array({"A", "B", "C", "D"}));
    EXPECT_EQ(body["device"], "android");
    EXPECT_EQ(body["gamePackage"], kPackage);

    std::vector<std::string> modelKeys = Keys(CGInitModel().ToJson());
    std::vector<std::string> modelExpected = {"userID",      "isLoginMsg",   "userType",
                                              "time",        "language",     "versionId",
                                              "gamePackage", "sub_user_type"};
    EXPECT_EQ(modelKeys, modelExpected);
}

TEST_F(RedPacketRequestTest, StoredPlayerValues) {
    EXPECT_EQ(CGBase::UserId(), 0);
    prefs::SetString("PlayerId", "42x");
    EXPECT_EQ(CGBase::UserId(), 0);
    EXPECT_TRUE(Logged("PlayerId"));
    EXPECT_FALSE(Logged("42x"));

    CGBase::SetUserId(42);
    EXPECT_EQ(CGBase::UserId(), 42);
    EXPECT_EQ(CGBase::PLAYER_MONEY_KEY(), "42PlayerMoney");
    CGBase::SetPlayerMoney(1.25f);
    EXPECT_FLOAT_EQ(prefs::GetFloat("42PlayerMoney"), 1.25f);
    CGBase::SetPlayerGold(1234567890123);
    EXPECT_EQ(CGBase::GetPlayerGold(), 1234567890123);

    for (auto [in, out] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {7, 7}}) {
        CGBase::SetUserMaxPassNum(in);
        EXPECT_EQ(CGBase::UserMaxPassNum(), out);
    }
}

TEST_F(RedPacketRequestTest, RepliesReadLenientlyWithJsonInStrings) {
    GCGamePass pass;
    ASSERT_TRUE(pass.Parse(R"({"redMoney":0.5,"bonusType":0})"));
    EXPECT_EQ(pass.result, 1);  // a reply without "result" passes
    EXPECT_TRUE(pass.isSuccessPass());
    EXPECT_DOUBLE_EQ(pass.GetRewardNum(), 0.5);
    EXPECT_FALSE(pass.Parse("not json"));

    GCRegister reg;
    ASSERT_TRUE(reg.Parse(R"({"userType":"B","userEntity":"{\"id\":7,\"token\":\"t\",)"
                          R"(\"cashedIdList\":\"[1,3]\"}"})"));
    EXPECT_TRUE(reg.GetSubModuleList().empty());
    auto login = reg.gcNewLoginData();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id, 7);
    EXPECT_TRUE(login->checkCashIdList(3));
    EXPECT_FALSE(login->checkCashIdList(2));
    EXPECT_FALSE(GCRegister().gcNewLoginData());

    GCRed3Lottery lottery;
    ASSERT_TRUE(lottery.Parse(R"({"resultAList":"[{\"areaId\":4,\"bonusNum\":0.8}]"})"));
    ASSERT_EQ(lottery.ResultAList().size(), 1u);
    EXPECT_EQ(lottery.ResultAList()[0].areaId, 4);
    EXPECT_TRUE(lottery.ResultBList().empty());

    EXPECT_EQ(MoneyRecordEntity::GetRecordDesc(-2), "游戏多倍金币");
    EXPECT_EQ(MoneyRecordEntity::GetRecordDesc(7), "提现到账");
    EXPECT_EQ(MoneyRecordEntity::GetRecordDesc(99), "游戏红包");
}

TEST_F(RedPacketRequestTest, ServerTablesPlaceholderAndTiers) {
    GCInitModel& placeholder = GCInitModel::gcInitModel();
    EXPECT_EQ(placeholder.cashPage.size(), 6u);
    EXPECT_FALSE(GCInitModel::isLoadSuccess());

    CGBase::SetUserStrategy("C");
    NewCash1Template tier;
    tier.conditionType0 = 1;
    tier.conditionValue0 = 30;
    EXPECT_EQ(tier.GetTips(), "通30关");
    tier.conditionType0 = 4;
    tier.conditionValue0 = 2;
    EXPECT_EQ(tier.GetTips(), "次日");

    // Strategy "D" reads the registration's tiers.
    CGBase::SetUserStrategy("D");
    GCRegister::Instance = std::make_shared<GCRegister>();
    GCRegister::Instance->cashPage.resize(2);
    GCRegister::Instance->cashPage[1].cashType = 4;
    auto tables = std::make_shared<GCInitModel>();
    tables->cashPage.resize(5);
    GCInitModel::SetGcInitModel(tables);
    EXPECT_EQ(GCInitModel::gcInitModel().GetCashPage().size(), 2u);
    EXPECT_EQ(GCInitModel::gcInitModel().GetDTenSignCashTemplate(),
              &GCRegister::Instance->cashPage[1]);
}

TEST_F(RedPacketRequestTest, LoginRecordQueries) {
    GCNewLogin login;
    login.cashConditionType = 2;
    login.todayAdCount = 4;
    login.todayPassCount = 9;
    EXPECT_EQ(login.GetTodayClockCount(), 4);
    login.currentMoney = 1.5;
    EXPECT_EQ(login.GetCurrentMoney(), "1.50");
    login.RefreshRed4SignRedPoint();
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::Red4SevenSign), 1);
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::Red4TenSign), 1);
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::Red4Sign), 2);
    RedPacketGlobalConfig::moneyToGoldRate = 0;  // a divisor of 0 gives 0, not a crash
    login.currentGold = 500;
    EXPECT_EQ(login.GetCanConvertMoney(), 0.f);
    RedPacketGlobalConfig::moneyToGoldRate = 100000;
}

}  // namespace
}  // namespace rptest
