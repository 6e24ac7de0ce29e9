// The strategy-"D" windows against the fake red-packet server: the cash reward pop-up with its
// close countdown, counted closes and triple-up video, the sign-in, welfare, task and luck
// packet windows, and the entry models of the base window.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/SignMessages.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/Red4EntryModels.h"
#include "cashRedPacket/ui/Red4FuLiWindow.h"
#include "cashRedPacket/ui/Red4GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red4SignWindow.h"
#include "cashRedPacket/ui/Red4SmallTaskWindow.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;

// The client signs with this key and the fake server is built with the same one, so the two uses
// have to change together.
constexpr const char* kKey = "red4-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kCash = "Red4GetCashRewardWindow";

// Records interstitials and closes them at once with a price of 0. The close arrives before
// ShowInterstitialAD returns, so a window that waits for it can go on within the same tap.
class Red4Host : public HostListener {
public:
    std::vector<std::string> interstitials;
    bool ShowInterstitialAD(const std::string& position,
                            std::shared_ptr<VumoGames::ad::AdShowListener> listener) override {
        interstitials.push_back(position);
        if (listener) listener->onClose(position, 0);
        return true;
    }
};

class Red4WindowsTest : public Red2UiTest {
protected:
    // The base SetUp goes first, then its host is replaced by d. Name and address are saved before
    // they are overwritten, because TearDown puts the old values back.
    void SetUp() override {
        Red2UiTest::SetUp();
        CGBase::SetUserStrategy("D");
        RedPacketGlobalConfig::redPacketListener = &d;
        VumoGames::Utils::GameUtils::SetSignKey(kKey);
        savedName = RedPacketGlobalConfig::applicationName;
        savedUrl = RedPacketGlobalConfig::serverUrl;
        RedPacketGlobalConfig::SetApplicationName(kPackage);
        RedPacketGlobalConfig::serverUrl = server.BaseUrl();
        RedPacketNetworkManager::Init(manager);
        manager->isInit = true;
        RedPacketGlobalConfig::tipsHook = [this](const std::string& text) {
            toasts.push_back(text);
        };
        Login().currentMoney = 2;
        Login().SetCurrentMoney(2, false);
        red4ui::rewardReadyHook = [this] { return videoReady; };
        red4ui::rewardShowHook = [this](const std::string& position,
                                        VumoGames::ad::AdShowListenerPtr listener) {
            // These videos land in managerVideos, while those played through the host land in
            // d.adPositions. A test that checks one list therefore also checks which way the video
            // went.
            managerVideos.push_back(position);
            if (listener) listener->onClose(position, videoPrice);
            return true;
        };
    }
    void TearDown() override {
        // These hooks capture the fixture and would point at a dead object in the next test. The
        // task templates below are static lists and would carry over as well.
        red4ui::rewardReadyHook = nullptr;
        red4ui::rewardShowHook = nullptr;
        RedPacketGlobalConfig::tipsHook = nullptr;
        GCInitModel::Reset();
        GCRed2Task::TaskTemplates.clear();
        GCRed2Task::AchieveTemplates.clear();
        RedPacketGlobalConfig::SetApplicationName(savedName);
        RedPacketGlobalConfig::serverUrl = savedUrl;
        Red2UiTest::TearDown();
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        return text ? text->text : "<missing>";
    }
    // Opens the pop-up with the bonus type left at its default, which the tests see shown as yuan.
    // The 0.3 s spent here already counts towards the pop-up's close countdown.
    void OpenCash(double money, DoubleRewardType type, std::function<void()> closeAction = {}) {
        vumo::uiframework::Windows::Open(
            kCash, Red2GetCashRewardParams{
                       .money = money, .RewardType = type, .closeAction = std::move(closeAction)});
        Advance(0.3f);
    }
    template <class W>
    W* Window() {
        // Peek is checked for null, so asking for a window before there is a UI manager gives null
        // instead of a crash.
        auto* windows = GameUIManager::Peek();
        return windows ? windows->GetUI<W>() : nullptr;
    }
    // The requests to `path` whose body holds `field` = `value`.
    std::vector<Json> Sent(const std::string& path, const std::string& field = {},
                           int64_t value = 0) {
        // Collects the parsed bodies in the order the server lists the requests. With no field
        // given, each request to the path counts.
        std::vector<Json> out;
        for (auto& r : server.Requests()) {
            if (r.path != path) continue;
            Json body = Json::parse(r.body, nullptr, false);
            // A body without the field is read as -99, so it does not pass for a body that holds
            // 0.
            if (field.empty() || body.value(field, int64_t(-99)) == value) out.push_back(body);
        }
        return out;
    }
    bool Toasted(const std::string& text) {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
    // Used as the failure message of the waits: when one times out, the log shows which requests
    // did arrive.
    std::string Paths() {
        std::string all;
        for (auto& r : server.Requests()) all += r.path + " ";
        return all;
    }

    Red4Host d;
    std::string savedName, savedUrl;
    fakes::RedPacketServer server{kKey, kPackage};
    std::vector<std::string> toasts, managerVideos;
    bool videoReady = true;
    double videoPrice = 0.02;
};

// The label is 2 less the whole seconds passed: 2s at 0.3 s, 1s at 1.3 s, and the collect text at
// 2.3 s. The text already counts while its object is still inactive, which is why both the text
// and the active state are checked.
TEST_F(Red4WindowsTest, CashRewardRefusesClosingForTwoSecondsThenGoesOn) {
    bool closed = false;
    OpenCash(0.5, DoubleRewardType::GamePass, [&] { closed = true; });
    ASSERT_NE(Window<Red4GetCashRewardWindow>(), nullptr);
    EXPECT_EQ(TextOf(kCash, "Panel/RedMoney"), "+0.50元");
    EXPECT_EQ(TextOf(kCash, "Panel/Balance"), "余额 2.00元");
    EXPECT_EQ(TextOf(kCash, "Panel/DoubleBtn/Label"), "3倍领取");
    EXPECT_EQ(TextOf(kCash, "Panel/CloseBtn/Desc"), "2s");
    EXPECT_FALSE(Active(kCash, "Panel/CloseBtn/Desc"));
    // Called directly, because the refusal has to come from the method itself and not from a
    // hidden or disabled button.
    Window<Red4GetCashRewardWindow>()->CountedClose();
    EXPECT_TRUE(IsOpen(kCash)) << "closing is refused while the countdown runs";
    Advance(1.f);
    EXPECT_EQ(TextOf(kCash, "Panel/CloseBtn/Desc"), "1s");
    Advance(1.f);
    EXPECT_EQ(TextOf(kCash, "Panel/CloseBtn/Desc"), "直接领取");
    EXPECT_TRUE(Active(kCash, "Panel/CloseBtn/Desc"));
    ASSERT_TRUE(Tap(kCash, "Panel/CloseBtn"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen(kCash));
    EXPECT_TRUE(closed);
    // One report for the whole pop-up: the refused attempt before must not add a second.
    EXPECT_EQ(std::count(d.calls.begin(), d.calls.end(), "OnGamePassClick"), 1);
}

TEST_F(Red4WindowsTest, EverySecondPlainCloseShowsTheInterstitialAndTheCountSurvives) {
    host.config.red4_ContinuousCloseShowCP = 2;
    d.config.red4_ContinuousCloseShowCP = 2;
    // The count lives in the preferences, so it is set to a known start before the closes are
    // counted.
    Red4GetCashRewardWindow::SetContinuousCloseNum(0);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        OpenCash(0.3, DoubleRewardType::None);
        ASSERT_TRUE(Tap(kCash, "Panel/CloseBtn"));
        Advance(0.3f);
        EXPECT_FALSE(IsOpen(kCash));
        EXPECT_EQ(d.interstitials.size(), size_t(i / 2));
    }
    EXPECT_EQ(d.interstitials.front(), "Red4GetCashRewardWindowClose");
    // One close counted, then a video: the count starts again.
    OpenCash(0.3, DoubleRewardType::None);
    // The fourth close above ended a round and left the count at 0, so this one brings it to 1.
    ASSERT_TRUE(Tap(kCash, "Panel/CloseBtn"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Red4GetCashRewardWindow::kCloseCountKey), 1)
        << "kept in the preferences, so a restart keeps it";
    server.Script("/d/double/reward", {200, R"({"currentMoney":3.5,"redMoney":1.0})", {}});
    OpenCash(0.5, DoubleRewardType::GamePass);
    ASSERT_TRUE(Tap(kCash, "Panel/DoubleBtn"));
    // Read straight after the tap, without waiting for the scripted reply: the video resets the
    // count, not the server's answer.
    EXPECT_EQ(Red4GetCashRewardWindow::ContinuousCloseNum(), 0);
}

// The reward is 0.5 and the reply adds redMoney 1.0, so the pop-up tells +1.50, three times the
// first amount. The login balance is the reply's currentMoney, 3.0, and not a sum made by the
// client.
TEST_F(Red4WindowsTest, TripleUpSendsTheDoubleAndShowsTheTripledBalance) {
    d.config = host.config;
    server.Script(
        "/d/double/reward",
        {200, R"({"currentMoney":3.0,"currentGold":0,"redMoney":1.0,"bonusType":0})", {}});
    std::vector<std::string> moneyEvents;
    auto money = RecordMoneyChanges(moneyEvents);
    OpenCash(0.5, DoubleRewardType::GamePass);
    ASSERT_TRUE(Tap(kCash, "Panel/DoubleBtn"));
    ASSERT_EQ(d.adPositions, std::vector<std::string>{"DoubleRewardGamePass"});
    // A second tap while the doubling is on the wire plays no second video.
    ASSERT_TRUE(Tap(kCash, "Panel/DoubleBtn"));
    EXPECT_EQ(d.adPositions.size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetADRewardWindow"); })) << Paths();
    auto sent = Sent("/d/double/reward");
    // Two taps, one request: this proves that the second tap was dropped on the wire as well as in
    // the video count.
    ASSERT_EQ(sent.size(), 1u);
    // The triple-up uses the same request as a double: DoubleRewardType::GamePass is sent as 2,
    // and no factor of three is checked in the body.
    EXPECT_EQ(sent[0]["doubleType"], 2);
    Advance(0.3f);
    EXPECT_FALSE(IsOpen(kCash));
    EXPECT_EQ(std::count(d.calls.begin(), d.calls.end(), "OnGamePassClick"), 1);
    EXPECT_EQ(TextOf("Red2GetADRewardWindow", "Panel/Desc"), "<size=66>余额 +1.50元</size>");
    EXPECT_DOUBLE_EQ(Login().currentMoney, 3.0);
    // The closing flight announces the new balance.
    ASSERT_TRUE(PumpUntil([&] { return !moneyEvents.empty(); }, 400));
}

TEST_F(Red4WindowsTest, RewardWindowsShowGoldAsGold) {
    OpenCash(30, DoubleRewardType::None);
    auto* w = Window<Red4GetCashRewardWindow>();
    ASSERT_NE(w, nullptr);
    // The window is closed and the UI stepped before it is opened again, so the second set of
    // parameters meets a fresh window.
    GameUIManager::GetInstance()->CloseAllUI();
    Step();
    vumo::uiframework::Windows::Open(
        kCash,
        Red2GetCashRewardParams{.money = 30, .bonusType = 1, .RewardType = DoubleRewardType::None});
    Advance(0.3f);
    // Gold is shown without decimals, +30金币, where the same number as cash would carry two.
    EXPECT_EQ(TextOf(kCash, "Panel/RedMoney"), "+30金币");
    EXPECT_EQ(TextOf(kCash, "Panel/DoubleBtn/Label"), "点击领取");
    ASSERT_TRUE(Tap(kCash, "Panel/DoubleBtn"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen(kCash)) << "点击领取 closes at once";
}

// Adds a seven-day table and a login that has signed three days but not today. In the seven-day
// row, index 3, the fourth day, is therefore the one to sign next. The ten-day sign-in is marked
// as done for today.
class Red4SignTest : public Red4WindowsTest {
protected:
    void SetUp() override {
        Red4WindowsTest::SetUp();
        auto tables = std::make_shared<GCInitModel>();
        // Day i pays 0.1 * (i + 1), so the fourth day pays 0.4. The last day gets icon number 99,
        // far past the sprites there are, to test the fallback.
        for (int i = 0; i < 7; ++i)
            tables->sevenDaysSignPage.push_back(
                {.bonusType = 0, .icon = i == 6 ? 99 : 0, .bonusNum = 0.1 * (i + 1)});
        GCInitModel::SetGcInitModel(tables);
        Login().sevenDaySignCount = 3;
        Login().sevenDaysHadSign = false;
        Login().cumulateSignCount = 3;
        Login().tenDaysHadSign = true;
        // Runs after the sign fields are set, since the red point depends on them.
        Login().RefreshRed4SignRedPoint();
    }
    // Gives null when the window is closed or has fewer rows, so callers can assert on the last
    // day before they read the others.
    Red4Sign7ListItem* Day(int i) {
        auto* w = Window<Red4SignWindow>();
        return w && size_t(i) < w->red4Sign7ListItems.size()
                   ? w->red4Sign7ListItems[size_t(i)].Get()
                   : nullptr;
    }
};

TEST_F(Red4SignTest, SevenDaySignPlaysTheVideoSendsTypeTwoAndMarksTheDay) {
    server.Script("/d/signtrigger", {{"signType", 2}},
                  {200,
                   R"({"result":true,"signType":2,"bonusNum":0.4,"currentMoney":2.4,
                       "sevenDaysHadSign":true,"sevenDaySignCount":4})",
                   {}});
    vumo::uiframework::Windows::Open("Red4SignWindow");
    Advance(0.3f);
    ASSERT_NE(Day(6), nullptr);
    EXPECT_EQ(TextOf("Red4SignWindow", "Panel/Sign1/Desc"),
              engine::Format(Red4SignWindow::kTenDesc, 3));
    EXPECT_NE(TextOf("Red4SignWindow", "Panel/Sign1/Desc").find("已连续签到3/10天"),
              std::string::npos);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Three days signed means indexes 0 to 2; the highlight marks the next day while today's
        // sign-in is still open.
        EXPECT_EQ(Day(i)->IsSigned(), i < 3);
        EXPECT_EQ(Day(i)->IsHighlighted(), i == 3);
    }
    // Icon 99 has no sprite of its own, so the last one in the list is used instead of reading
    // past its end.
    EXPECT_EQ(Day(6)->icon->sprite, Day(6)->showRewardImg.back()) << "an icon past the end";
    EXPECT_EQ(Day(3)->title->text, "第4天");
    EXPECT_EQ(Day(3)->desc->text, "0.4元");
    EXPECT_GT(RedPointCounts::Get(Red2RedPointType::Red4SevenSign), 0);
    ASSERT_TRUE(Tap("Red4SignWindow", "Panel/Sign2/Btn"));
    EXPECT_EQ(d.adPositions, std::vector<std::string>{"Red4SevenDaySignClick"});
    ASSERT_TRUE(PumpUntil([&] { return Toasted("恭喜获得0.4元红包"); })) << Paths();
    ASSERT_EQ(Sent("/d/signtrigger", "signType", 2).size(), 1u);
    // The toast can appear before the rows are redrawn, so the window gets two more steps. The
    // reply's count of 4 then makes index 3 signed, and no day is highlighted because today is
    // done.
    Step(2);
    EXPECT_TRUE(Day(3)->IsSigned());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Day(i)->IsHighlighted()) << i;
    EXPECT_EQ(TextOf("Red4SignWindow", "Panel/Sign2/Btn/Label"), "已签到");
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::Red4SevenSign), 0);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2.4);
}

// The refusal still carries a bonusNum of 0.4, so the client has to go by the result field: an
// amount in the reply is no proof of a reward.
TEST_F(Red4SignTest, ARefusedSignInAnnouncesNoRewardAndKeepsTheBalance) {
    server.Script("/d/signtrigger", {200, R"({"result":false,"signType":2,"bonusNum":0.4})", {}});
    vumo::uiframework::Windows::Open("Red4SignWindow");
    ASSERT_TRUE(Tap("Red4SignWindow", "Panel/Sign2/Btn"));
    // Both conditions are needed. The sending flag alone could be seen as clear before the request
    // is out, and the request alone would end the wait before the answer is handled.
    ASSERT_TRUE(PumpUntil([&] {
        return !Sent("/d/signtrigger").empty() && !Window<Red4SignWindow>()->isSignSending;
    }));
    // Some more steps, so that a toast or a balance change that comes late would still be caught
    // by the checks below.
    Step(5);
    for (const std::string& t : toasts) EXPECT_EQ(t.find("恭喜获得"), std::string::npos) << t;
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2);
    EXPECT_FALSE(Day(3)->IsSigned());
    // The button works again.
    ASSERT_TRUE(Tap("Red4SignWindow", "Panel/Sign2/Btn"));
    // The first tap played one video and the second another. A sending flag left set by the
    // refusal would keep this at 1.
    EXPECT_EQ(d.adPositions.size(), 2u);
}

// The label follows two flags once ten days are reached: the turntable flag gives 抽奖, the cash
// flag gives 提现, and with neither the draw counts as used. The WeChat id is set so that a missing
// binding plays no part.
TEST_F(Red4SignTest, TenDayButtonAtTenDays) {
    Login().cumulateSignCount = 10;
    Login().openId = "wx";
    struct Case {
        bool turntable, canCash;
        std::string text;
        bool opensTurntable;
    } cases[] = {
        {true, false, "抽奖", true}, {false, true, "提现", false}, {false, false, "已抽奖", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Login().canUseTenSignTurntable = c.turntable;
        manager->DTenSignCanCash = c.canCash;
        vumo::uiframework::Windows::Open("Red4SignWindow");
        Advance(0.3f);
        EXPECT_EQ(TextOf("Red4SignWindow", "Panel/Sign1/Btn/Label"), c.text);
        // Closing the window each time makes the next pass build it anew from the changed flags.
        GameUIManager::GetInstance()->CloseAllUI();
        Step();
    }
}

TEST_F(Red4SignTest, TenDaysWithoutWeChatOpenTheBindingAndFewerDaysDoNothing) {
    Login().cumulateSignCount = 10;
    Login().canUseTenSignTurntable = true;
    vumo::uiframework::Windows::Open("Red4SignWindow");
    // The button leads to the binding window even though the turntable is allowed: the missing
    // WeChat id is dealt with first.
    ASSERT_TRUE(Tap("Red4SignWindow", "Panel/Sign1/Btn"));
    EXPECT_TRUE(IsOpen("Red2BindWXWindow"));
    EXPECT_TRUE(d.adPositions.empty()) << "signed today: no video";
    vumo::uiframework::Windows::Close("Red2BindWXWindow");
    Advance(0.5f);
    // Changed while the sign window stays open, so the tap has to read the current count. With 4
    // of 10 days and today's sign-in done, nothing is left for the button to do.
    Login().cumulateSignCount = 4;
    ASSERT_TRUE(Tap("Red4SignWindow", "Panel/Sign1/Btn"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen("Red2BindWXWindow"));
    EXPECT_TRUE(d.adPositions.empty());
    EXPECT_TRUE(server.Requests().empty());
}

// Adds welfare levels and three withdrawal tiers to the fixture. The login stands at level 3 with
// 120 of the 200 points that level needs, with three claims and two videos left for the day.
class Red4FuLiTest : public Red4WindowsTest {
protected:
    void SetUp() override {
        Red4WindowsTest::SetUp();
        auto tables = std::make_shared<GCInitModel>();
        // For levels 2 to 4 bonusNum is the id of the withdrawal tier the level opens: 11, 12 and
        // 13, the ids in cashPage below. Level 1 has -1, which matches no tier. At level 3 the
        // first two tiers are thus open and the third waits for level 4.
        tables->welfareLevelInfo = {{.id = 1, .nextLevelExp = 50, .bonusNum = -1},
                                    {.id = 2, .nextLevelExp = 100, .bonusNum = 11},
                                    {.id = 3, .nextLevelExp = 200, .bonusNum = 12},
                                    {.id = 4, .nextLevelExp = 0, .bonusNum = 13}};
        NewCash1Template a, b, c;
        a.id = a.cashId = 11;
        a.cashAmount = 0.3;
        b.id = b.cashId = 12;
        b.cashAmount = 0.5;
        c.id = c.cashId = 13;
        c.cashAmount = 1;
        tables->cashPage = {a, b, c};
        GCInitModel::SetGcInitModel(tables);
        Login().welfareLevel = 3;
        Login().welfareExp = 120;
        Login().surplusCanMultipleWelfareAdCount = 3;
        Login().surplusNoMultipleWelfareAdCount = 2;
        // Both follow the login's counts, so the time data is set up from finished values.
        manager->InitRed4CanMultipleWelfareTimeData();
        manager->InitRed4NoMultipleWelfareTimeData();
        Step(70);
    }
    // Row i of the tier list: 0 is cash id 11, 1 is 12 and 2 is 13. A closed window or a missing
    // row gives null.
    Red4FuLiItem* Tier(int i) {
        auto* w = Window<Red4FuLiWindow>();
        return w && size_t(i) < w->red4FuLiItems.size() ? w->red4FuLiItems[size_t(i)].Get()
                                                        : nullptr;
    }
    static constexpr const char* kFuLi = "Red4FuLiWindow";
};

TEST_F(Red4FuLiTest, ShowsTheLevelProgressAndTheTiers) {
    vumo::uiframework::Windows::Open(kFuLi);
    Advance(0.3f);
    EXPECT_EQ(TextOf(kFuLi, "Panel/Top/Level/Num"), "3");
    EXPECT_EQ(TextOf(kFuLi, "Panel/Top/Bar/Text"), "120/200");
    // 120 / 200 fills 0.6 of the bar, and 200 - 120 leaves the 80 points named in the line below.
    EXPECT_FLOAT_EQ(Get<engine::Image>(kFuLi, "Panel/Top/Bar/Fill")->fillAmount, 0.6f);
    EXPECT_EQ(TextOf(kFuLi, "Panel/Top/Desc1"), "收集200");
    EXPECT_EQ(TextOf(kFuLi, "Panel/Top/Desc2"), "即可升级,还差80");
    EXPECT_EQ(TextOf(kFuLi, "Panel/GetOneBtn/Remain"), "今日剩余3次");
    ASSERT_NE(Tier(2), nullptr);
    EXPECT_EQ(Tier(0)->cashNum->text, "提现0.3元");
    EXPECT_TRUE(Tier(0)->RedPoint->activeSelf());
    EXPECT_TRUE(Tier(1)->RedPoint->activeSelf()) << "a tier at the player's level";
    EXPECT_FALSE(Tier(2)->RedPoint->activeSelf());
    // Tier 13 belongs to level 4 and the login is at 3, so the click is refused with the level it
    // needs.
    Tier(2)->OnCashClick();
    EXPECT_TRUE(Toasted("达到4等级后方可提现"));
    // Past the table, the last level's 0 and level 0 show a full bar and nothing missing.
    for (int level : {0, 4, 9}) {
        Login().welfareLevel = level;
        // Refreshes the open window by hand after the level was changed directly. A needed amount
        // of 0 must not be divided by: the bar reads 1 instead.
        Window<Red4FuLiWindow>()->RefreshData();
        EXPECT_FLOAT_EQ(Get<engine::Image>(kFuLi, "Panel/Top/Bar/Fill")->fillAmount, 1.f);
        EXPECT_EQ(TextOf(kFuLi, "Panel/Top/Desc2"), "即可升级,还差0") << level;
    }
}

// One claim from tap to reply: the request goes out with ad type 3, the toast and the small window
// tell 10 points and offer 30, and the bar follows later. The new value is the reply's welfareExp,
// 130.
TEST_F(Red4FuLiTest, GetOneSendsTypeThreeFliesThePointsAndOffersTheMultiple) {
    server.Script("/ad/counting", {{"adType", 3}},
                  {200,
                   R"({"adType":3,"exp":10,"multipleExp":30,"welfareLevel":3,"welfareExp":130,
                       "surplusCanMultipleWelfareAdCount":2,"surplusCanMultipleWelfareTime":90})",
                   {}});
    vumo::uiframework::Windows::Open(kFuLi);
    ASSERT_TRUE(Tap(kFuLi, "Panel/GetOneBtn"));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red4FuliRewardWindow"); })) << Paths();
    EXPECT_EQ(Sent("/ad/counting", "adType", 3).size(), 1u);
    EXPECT_TRUE(Toasted("恭喜获得10点福利值"));
    EXPECT_EQ(TextOf("Red4FuliRewardWindow", "Panel/CurrNum"), "+10");
    EXPECT_EQ(TextOf("Red4FuliRewardWindow", "Panel/DoubleBtn/Label"), "领取30");
    // The bar moves once the points have flown.
    EXPECT_EQ(TextOf(kFuLi, "Panel/Top/Bar/Text"), "120/200");
    ASSERT_TRUE(PumpUntil([&] { return TextOf(kFuLi, "Panel/Top/Bar/Text") == "130/200"; }, 400));
    // The reply sets a wait of 90 seconds, so after a few steps the button shows a time that
    // starts with 01 in place of the number of claims left.
    Step(70);
    EXPECT_EQ(TextOf(kFuLi, "Panel/GetOneBtn/Remain").substr(0, 2), "01");
    // Two claims are still left, so this refusal comes from the running countdown and not from a
    // used-up day.
    Window<Red4FuLiWindow>()->OnGetOneClick();
    EXPECT_TRUE(Toasted("请等待倒计时结束后再试"));
}

TEST_F(Red4FuLiTest, WatchAdSendsTheVideosPriceAndTheToastsTellWhatIsMissing) {
    server.Script("/ad/counting", {{"adType", 5}},
                  {200,
                   R"({"adType":5,"surplusNoMultipleWelfareAdCount":0,
                            "surplusNoMultipleWelfareTime":0})",
                   {}});
    vumo::uiframework::Windows::Open(kFuLi);
    // With no video ready the tap ends in a toast. The exact comparison of managerVideos further
    // down shows that this first tap played nothing.
    videoReady = false;
    ASSERT_TRUE(Tap(kFuLi, "Panel/WatchAdBtn"));
    EXPECT_TRUE(Toasted("视频还没准备好,请稍后重试"));
    videoReady = true;
    ASSERT_TRUE(Tap(kFuLi, "Panel/WatchAdBtn"));
    EXPECT_EQ(managerVideos, std::vector<std::string>{"Red4FuliWatchClick"});
    // Waits for the reply to be applied: the count starts at 2 and the scripted answer sets it to
    // 0.
    ASSERT_TRUE(PumpUntil([&] { return Login().surplusNoMultipleWelfareAdCount == 0; })) << Paths();
    auto sent = Sent("/ad/counting", "adType", 5);
    ASSERT_EQ(sent.size(), 1u);
    // The price the video hook passed to onClose, 0.02, has to come through unchanged in the
    // request.
    EXPECT_DOUBLE_EQ(sent[0]["price"].get<double>(), 0.02);
    Step(2);
    EXPECT_EQ(TextOf(kFuLi, "Panel/WatchAdBtn/Remain"), "今日剩余0次");
    ASSERT_TRUE(Tap(kFuLi, "Panel/WatchAdBtn"));
    // The third refusal text: nothing left today, as opposed to no video ready or a countdown that
    // is running.
    EXPECT_TRUE(Toasted("今日次数已用尽"));
}

// The button is taken as usable once the window's sending flag is clear again after the 500. The
// points stay at 120, since a failed claim brings no values.
TEST_F(Red4FuLiTest, AFailedClaimLeavesTheButtonUsable) {
    server.Script("/ad/counting", {500, "", {}});
    vumo::uiframework::Windows::Open(kFuLi);
    ASSERT_TRUE(Tap(kFuLi, "Panel/GetOneBtn"));
    ASSERT_TRUE(PumpUntil([&] { return !Window<Red4FuLiWindow>()->isSendMsg; }));
    EXPECT_EQ(Login().welfareExp, 120);
}

// With the WeChat id set, the first tier sends its cash id, 11, and not its place in the list. The
// reply's cashedIdList is a string holding a JSON list, and the tier reads as withdrawn once its
// id is in it.
TEST_F(Red4FuLiTest, ABoundTierWithdrawsByItsIdAndThenReadsWithdrawn) {
    Login().openId = "wx";
    server.Script("//d/wechat/cash", {200,
                                      R"({"result":true,"payResult":false,"currentMoney":1.7,
                            "cashedIdList":"[11]","clockedCashIdList":"[]"})",
                                      {}});
    vumo::uiframework::Windows::Open(kFuLi);
    Advance(0.3f);
    ASSERT_NE(Tier(0), nullptr);
    Tier(0)->OnCashClick();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2TipsWindow"); })) << Paths();
    auto sent = Sent("//d/wechat/cash");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["cashId"], 11);
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "提现成功,请等待审核");
    Step(2);
    EXPECT_EQ(Tier(0)->cashNum->text, "已提现");
    EXPECT_FALSE(Tier(0)->RedPoint->activeSelf());
    // The second click answers with its own toast, chosen from the withdrawn ids that the first
    // reply brought.
    Tier(0)->OnCashClick();
    EXPECT_TRUE(Toasted("该档位已提现"));
}

// Four replies succeed but leave out the balance or the points, or give null for them. The login
// must end with the values it began with: 2 yuan and 120 points. Each request waits for a sign of
// its own, such as a window or a toast, before the next is sent, so the replies are handled one
// after another.
TEST_F(Red4FuLiTest, RepliesWithoutABalanceOrPointsKeepTheLastGoodValues) {
    Login().openId = "wx";
    // A sign-in, a withdrawal and a task claim that succeed without a usable balance.
    server.Script("/d/signtrigger", {200,
                                     R"({"result":true,"signType":2,"sevenDaysHadSign":true,
                            "sevenDaySignCount":1})",
                                     {}});
    server.Script("//d/wechat/cash",
                  {200, R"({"result":true,"currentMoney":null,"cashedIdList":"[11]"})", {}});
    server.Script("/d/target/reward",
                  {200, R"({"result":true,"type":1,"bonusNum":0.5,"exp":5,"hadAdShow":0})", {}});
    server.Script("/ad/counting", {{"adType", 3}},
                  {200, R"({"adType":3,"exp":10,"welfareExp":null,"multipleExp":0})", {}});
    CGRed4Sign::SendSevenSignMsg(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Login().sevenDaysHadSign; })) << Paths();
    CGWechatCash::SendStaticMsg(11, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2TipsWindow"); })) << Paths();
    TaskTemplate task;
    // The row is built by hand, without the task window: a bare object with the item component,
    // given a task in state 1, the state that can be claimed.
    task.excelId = 4;
    task.state = 1;
    engine::GameObject* row = engine::Layout::InstantiateText(
        R"({"name":"Row","components":[{"component":"Red4SmallTaskItem"}]})");
    ASSERT_NE(row, nullptr);
    auto* item = row->GetComponent<Red4SmallTaskItem>();
    item->taskType = 1;
    item->taskTemplate = task;
    item->OnClaimClick();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red4SmallGetRewardWindow"); })) << Paths();
    vumo::uiframework::Windows::Open("Red4FuLiWindow");
    Window<Red4FuLiWindow>()->OnGetOneClick();
    // The 10 points are announced although the reply has no total; the stored total is what must
    // not become 0.
    ASSERT_TRUE(PumpUntil([&] { return Toasted("恭喜获得10点福利值"); })) << Paths();
    Step(10);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2);
    EXPECT_EQ(Login().welfareExp, 120);
}

TEST_F(Red4WindowsTest, TasksListClaimableFirstAndAClaimShowsTheSmallPopUpThenTheServersAd) {
    // The tasks are sent in states 2, 0 and 1, and the window lists them as 1, 0, 2: claimable, in
    // progress, done. By id that turns 1, 2, 3 into 3, 2, 1, so an unsorted list would fail the
    // check.
    Json list = {
        {"type", 1},
        {"taskList", Json::array({{{"excelId", 1}, {"state", 2}, {"bonusNum", 0.1}, {"desc", "a"}},
                                  {{"excelId", 2},
                                   {"state", 0},
                                   {"bonusNum", 0.2},
                                   {"desc", "b"},
                                   {"targetType", 4},
                                   {"targetNum", 10},
                                   {"finishNum", 7}},
                                  {{"excelId", 3},
                                   {"state", 1},
                                   {"bonusNum", 0.5},
                                   {"bonusNum2", 5},
                                   {"desc", "<b>c</b>"}}})}};
    server.Script("/d/achieve", {{"type", 1}}, {200, list.dump(), {}});
    server.Script("/d/target/reward",
                  {200,
                   R"({"result":true,"type":1,"bonusType":0,"bonusNum":0.5,"exp":5,
                            "welfareLevel":1,"welfareExp":5,"currentMoney":2.5,"hadAdShow":2})",
                   {}});
    vumo::uiframework::Windows::Open("Red4SmallTaskWindow");
    auto* w = Window<Red4SmallTaskWindow>();
    ASSERT_NE(w, nullptr);
    w->ShowTab(true);
    ASSERT_TRUE(PumpUntil([&] { return w->task2Items.size() == 3; })) << Paths();
    // Opening the window and switching the tab have to ask for both task types, not just the one
    // scripted here.
    EXPECT_FALSE(Sent("/d/achieve", "type", 2).empty());
    EXPECT_FALSE(Sent("/d/achieve", "type", 1).empty());
    std::vector<int> order;
    for (auto& h : w->task2Items) order.push_back(h->taskTemplate.excelId);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    Red4SmallTaskItem* claimable = w->task2Items[0].Get();
    EXPECT_EQ(claimable->title->text, "&lt;b>c&lt;/b>");
    EXPECT_EQ(claimable->rewardText->text, "0.5元");
    EXPECT_EQ(claimable->fuliRewardNum->text, "5点");
    w->task2Items[1]->OnTipClick();
    // The task needs 10 and 7 are finished, so the tip names 3.
    EXPECT_TRUE(Toasted("还差3首即可提现"));
    claimable->OnClaimClick();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red4SmallGetRewardWindow"); })) << Paths();
    EXPECT_EQ(TextOf("Red4SmallGetRewardWindow", "Panel/RedReward/Num"), "+0.50元");
    EXPECT_EQ(TextOf("Red4SmallGetRewardWindow", "Panel/FuLiReward/Num"), "+5福利值");
    EXPECT_FALSE(Active("Red4SmallGetRewardWindow", "Panel/CloseBtn"));
    // The close button starts hidden, and 2.1 s are enough for it to appear and take the tap.
    Advance(2.1f);
    ASSERT_TRUE(Tap("Red4SmallGetRewardWindow", "Panel/CloseBtn"));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen("Red4SmallGetRewardWindow"));
    // The server asked for this ad through hadAdShow in its reply; it is checked after the pop-up
    // has closed.
    EXPECT_EQ(d.interstitials, std::vector<std::string>{"GamePassServerCtrl"});
    EXPECT_EQ(Login().welfareExp, 5);
}

// The call on the manager opens the packet first. The tap plays the video, then the pass is sent,
// and the success callback has run by the time the cash pop-up is open.
TEST_F(Red4WindowsTest, TheLuckPacketPlaysItsVideoThenSendsThePassItself) {
    server.Script("/d/gamepass",
                  {200, R"({"result":1,"redMoney":0.3,"bonusType":0,"currentMoney":2.3})", {}});
    host.config.red4_OpenLuckRed = true;
    d.config.red4_OpenLuckRed = true;
    bool closed = false;
    manager->SendDUserLuckGamePass(5, 5, [&] { closed = true; }, {});
    Advance(0.3f);
    ASSERT_TRUE(IsOpen("Red4LuckPacketWindow"));
    ASSERT_TRUE(Tap("Red4LuckPacketWindow", "Panel/OpenBtn"));
    EXPECT_EQ(d.adPositions, std::vector<std::string>{""});
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(kCash); })) << Paths();
    EXPECT_TRUE(closed);
    bool found = false;
    for (auto& r : server.Requests())
        if (r.path.find("pass") != std::string::npos) {
            found = true;
            // Read with a default of 0, so a request without a passType fails here just like one
            // with a wrong value.
            EXPECT_EQ(Json::parse(r.body).value("passType", 0), 1);
        }
    EXPECT_TRUE(found) << Paths();
    Advance(0.3f);
    // This label is the one of a plain reward: the pop-up after a luck packet makes no offer to
    // triple it.
    EXPECT_EQ(TextOf(kCash, "Panel/DoubleBtn/Label"), "点击领取");
}

// After the failure callback the packet is still open and can be tapped again. The second video
// proves that the tap is acted on and not swallowed by a flag left over from the first try.
TEST_F(Red4WindowsTest, AFailedLuckPassLetsThePacketBeOpenedAgain) {
    server.Script("/d/gamepass", {500, "", {}});
    bool failed = false;
    manager->SendDUserLuckGamePass(5, 5, {}, [&] { failed = true; });
    ASSERT_TRUE(Tap("Red4LuckPacketWindow", "Panel/OpenBtn"));
    ASSERT_TRUE(PumpUntil([&] { return failed; })) << Paths();
    ASSERT_TRUE(Tap("Red4LuckPacketWindow", "Panel/OpenBtn"));
    EXPECT_EQ(d.adPositions.size(), 2u);
}

TEST_F(Red4WindowsTest, EntryModelsShowByTheirConditionsAndOpenTheirWindows) {
    // Ten and seven days are complete and both are signed for today, so the sign entry has no
    // reason to show. The other entries do not depend on these fields.
    Login().tenDaysHadSign = true;
    Login().cumulateSignCount = 10;
    Login().sevenDaysHadSign = true;
    Login().sevenDaySignCount = 7;
    Login().surplusDailyRedCount = 2;
    vumo::uiframework::Windows::Open("Red4AutoWindow");
    Advance(0.3f);
    const std::string auto_ = "Red4AutoWindow";
    EXPECT_FALSE(Active(auto_, "Content/Red4SignModel/Btn")) << "nothing left to sign";
    EXPECT_TRUE(Active(auto_, "Content/Red4FuLiModel/Btn"));
    EXPECT_TRUE(Active(auto_, "Content/Red4TaskModel/Btn"));
    EXPECT_TRUE(Active(auto_, "Content/Red4FiveRedModel/Btn"));
    EXPECT_FALSE(Active(auto_, "Content/GamePassBtn"));
    EXPECT_EQ(TextOf(auto_, "Content/Red4FiveRedModel/Btn/Remain"), "剩余2次");
    Login().sevenDaysHadSign = false;
    // The fields are changed directly, so the entries learn of it through this event. Without it
    // the sign entry would not be asked to look again.
    GlobalRedPacketManager::LoginDataEvent.BroadCastEvent();
    EXPECT_TRUE(Active(auto_, "Content/Red4SignModel/Btn"));
    for (std::string model : {"Sign", "FuLi", "Task"}) {
        // Sign and FuLi give their window names by the same pattern; the task entry opens a window
        // with a different name and needs the exception.
        std::string window = model == "Task" ? "Red4SmallTaskWindow" : "Red4" + model + "Window";
        ASSERT_TRUE(Tap(auto_, "Content/Red4" + model + "Model/Btn")) << model;
        EXPECT_TRUE(IsOpen(window));
        vumo::uiframework::Windows::Close(window);
        Advance(0.5f);
    }
    EXPECT_TRUE(manager->hooks.isTaskIconOpen && manager->hooks.isTaskIconOpen());
    // The daily red packet: the video, then the claim; none left refuses.
    server.Script("/d/target/reward", {200,
                                       R"({"result":true,"type":6,"bonusNum":0.2,"currentMoney":2.2,
                            "surplusDailyRedCount":0})",
                                       {}});
    GameUIManager::GetInstance()->CloseAllUI();
    Step();
    vumo::uiframework::Windows::Open("Red4AutoWindow");
    Advance(0.3f);
    ASSERT_TRUE(Tap(auto_, "Content/Red4FiveRedModel/Btn"));
    EXPECT_EQ(d.adPositions.back(), "Red4FiveRedOpenClick");
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(kCash); })) << Paths();
    // The number left is taken from the reply, 0, and not counted down from the 2 it started with.
    EXPECT_EQ(TextOf(auto_, "Content/Red4FiveRedModel/Btn/Remain"), "剩余0次");
    GameUIManager::GetInstance()->CloseUI<Red4GetCashRewardWindow>();
    Step(30);
    // With 0 left the tap ends in the toast, where the earlier tap with 2 left played a video.
    ASSERT_TRUE(Tap(auto_, "Content/Red4FiveRedModel/Btn"));
    EXPECT_TRUE(Toasted("今日已领完，请明日再来"));
    // The money limit closes the models that close at it; welfare is not open past it.
    CGBase::SetPlayerTotalMoney(250);
    GlobalRedPacketManager::LoginDataEvent.BroadCastEvent();
    EXPECT_FALSE(Active(auto_, "Content/Red4TaskModel"));
    EXPECT_FALSE(Active(auto_, "Content/Red4FuLiModel"));
}

TEST_F(Red4WindowsTest, TheHundredDrawEntryLocksUntilItsLevelAndThenOpensTheDraw) {
    GCRegister::Instance = std::make_shared<GCRegister>();
    GCRegister::Instance->subModuleList = {"red100"};
    GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel = 10;
    // The text is a global setting with a place for the level, so it is saved here and put back at
    // the end. The fixture's own TearDown does not restore it.
    const std::string lockTips = RedPacketGlobalConfig::Red3100PlaneLockTips;
    RedPacketGlobalConfig::Red3100PlaneLockTips = "通关{0}关解锁";
    Login().totalPassCount = 3;
    Login().singleBDrawRemainTime = 600;
    const std::string auto_ = "Red4AutoWindow";
    vumo::uiframework::Windows::Open(auto_);
    Advance(0.3f);
    EXPECT_TRUE(Active(auto_, "Content/Red4100Model/Btn"));
    // The unlock level 10 takes the place of {0}. With 3 levels passed the entry is visible but
    // locked.
    EXPECT_EQ(TextOf(auto_, "Content/Red4100Model/Btn/LockTips"), "通关10关解锁");
    ASSERT_TRUE(Tap(auto_, "Content/Red4100Model/Btn"));
    EXPECT_TRUE(Toasted("通关10关解锁"));
    // The click is counted although the entry is still locked.
    EXPECT_EQ(std::count(events.begin(), events.end(), "100MainIconClick"), 1);
    // Unlocked: the draw opens (by name; logged as unavailable while not registered).
    Login().totalPassCount = 12;
    GlobalRedPacketManager::LoginDataEvent.BroadCastEvent();
    EXPECT_FALSE(Active(auto_, "Content/Red4100Model/Btn/LockTips"));
    EXPECT_TRUE(Active(auto_, "Content/Red4100Model/Btn"));
    // Drops the lock toast from before, so the empty check sees just what the unlocked tap says.
    toasts.clear();
    ASSERT_TRUE(Tap(auto_, "Content/Red4100Model/Btn"));
    EXPECT_TRUE(toasts.empty());
    // Its time over, the entry closes for the run.
    Login().singleBDrawRemainTime = 0;
    GlobalRedPacketManager::LoginDataEvent.BroadCastEvent();
    EXPECT_FALSE(Active(auto_, "Content/Red4100Model"));
    GCRegister::Instance.reset();
    RedPacketGlobalConfig::Red3100PlaneLockTips = lockTips;
}

// The list's order decides. In the first case 0.5 comes before 0.3 and its sprite, r=18, is shown;
// picking the smallest amount would give r=12. With 1.0 alone neither small tier is found and r=24
// is left.
TEST_F(Red4WindowsTest, CashTipsShowTheFirstSmallTierFound) {
    struct Case {
        std::vector<double> amounts;
        std::string sprite;
    } cases[] = {{{1.0, 0.5, 0.3}, "shape:roundrect?r=18"},
                 {{0.3, 1.0}, "shape:roundrect?r=12"},
                 {{1.0}, "shape:roundrect?r=24"}};
    for (const Case& c : cases) {
        auto tables = std::make_shared<GCInitModel>();
        GCInitModel::SetGcInitModel(tables);
        GCRegister::Instance = std::make_shared<GCRegister>();
        for (size_t i = 0; i < c.amounts.size(); ++i) {
            NewCash1Template t;
            t.id = int(i) + 1;
            t.cashAmount = c.amounts[i];
            t.surplusCount = 1;
            t.cashType = 1;
            GCRegister::Instance->cashPage.push_back(t);
        }
        vumo::uiframework::Windows::Open("Red4AutoWindow");
        Advance(0.3f);
        auto* item = Get<Red4CashTipsItem>("Red4AutoWindow",
                                           "Content/Red4CashTipsModel/Btn/Items/CashTipsItem");
        ASSERT_NE(item, nullptr);
        // The tip appears on this event, so it is sent before the item is checked for being
        // active.
        manager->canCashTipsEvent.BroadCastEvent("");
        EXPECT_TRUE(item->gameObject().activeSelf());
        EXPECT_EQ(item->mainImg->sprite, c.sprite);
        GameUIManager::GetInstance()->CloseAllUI();
        Step();
        // The registration belongs to one case; it is dropped so that the next starts with its own
        // list and the next test with none.
        GCRegister::Instance.reset();
    }
}

}  // namespace
}  // namespace red2test
