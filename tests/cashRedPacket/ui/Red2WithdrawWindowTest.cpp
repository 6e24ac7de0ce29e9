// The withdraw window against the fake server: the cash bar opens it with the withdrawable tier
// chosen, one tap sends one withdrawal, a success greys the tier and asks for the daily tasks
// again, and the refusals (not bound, too little money, the server's no) send nothing or keep
// the balance.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2WithdrawItem.h"
#include "cashRedPacket/ui/Red2WithdrawWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kWindow = "Red2WithdrawWindow";
constexpr const char* kCash = "/wechat/cash";

class Red2WithdrawWindowTest : public Red2UiTest {
protected:
    // The base fixture is set up first, because the lines after it already use the login and the
    // manager.
    void SetUp() override {
        Red2UiTest::SetUp();
        // The key and the package are the ones the fake server was built with, so both ends agree;
        // the check that the server rejected nothing rests on this.
        ConnectTo(server, kKey, kPackage);
        // Template ids differ from their indices, so the tests see which one a choice uses.
        auto tables = std::make_shared<GCInitModel>();
        // With the balance of 2 set below, the tiers of 0.3 and 1 can be paid and the tier of 50
        // cannot. That makes index 2 the case for too little money, while index 1 is the tier the
        // manager's list picks.
        tables->cashPage = {Tier(5, 0.3, 1, 0), Tier(6, 1, 3, 5), Tier(7, 50, 3, 5)};
        GCInitModel::SetGcInitModel(tables);
        Login().currentMoney = 2;
        Login().openId = "wx-open-id";
        Login().totalPassCount = 10;
        manager->canCashList = {1};
    }
    // The tables sit in a static holder, so they are dropped here; otherwise the next test would
    // start with this one's tiers.
    void TearDown() override {
        GCInitModel::Reset();
        Red2UiTest::TearDown();
    }
    // Gives id and cashId the same number, so the cashId in a request can be compared directly
    // with the id of the tier. Fields not set here keep the template's defaults, and tests that
    // need conditions or a surplus count add them afterwards.
    static NewCash1Template Tier(int id, double amount, int cashType, int needClock) {
        NewCash1Template t;
        t.id = id;
        t.cashId = id;
        t.cashAmount = amount;
        t.cashType = cashType;
        t.needClock = needClock;
        return t;
    }
    // Looked up afresh on each call, as tests close and reopen the window. The result is null when
    // there is no window manager, when the window is not there, or when it is of another class, so
    // a test asserts on it before relying on it.
    Red2WithdrawWindow* Window() {
        auto* windows = GameUIManager::Peek();
        return windows ? dynamic_cast<Red2WithdrawWindow*>(windows->GetUI(kWindow)) : nullptr;
    }
    // Lets 0.3 s of game time pass before looking, so the window has had its first frames. Success
    // means that the window exists with the expected class, not merely that the open call was
    // made.
    bool Open() {
        vumo::uiframework::Windows::Open(kWindow);
        Advance(0.3f);
        return Window() != nullptr;
    }
    // The index is the position in the list, from 0, and not a template id: with the tables of
    // SetUp, Item(1) is the tier with id 6. Null when the object is not there.
    Red2WithdrawItem* Item(int i) {
        engine::GameObject* go = Find(kWindow, "Panel/CashList/Item" + std::to_string(i));
        return go ? go->GetComponent<Red2WithdrawItem>() : nullptr;
    }
    // A wrong path yields a marker text instead of a null pointer, so the comparison fails with a
    // readable message and the test does not crash.
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        return text ? text->text : "<missing>";
    }
    // Scripts a 200 answer for the withdrawal path. The empty last field is the place where the
    // late-reply test puts its delay of 200 ms.
    void ScriptCash(Json reply) { server.Script(kCash, {200, reply.dump(), {}}); }
    // Counts only the requests whose body has type 1; a body without a type counts as 0 and is
    // passed over. Tests compare the number before and after a step, so requests made while the
    // window opens do not disturb them.
    size_t DailyTaskRequests() {
        size_t n = 0;
        for (auto& r : server.RequestsTo("/new/achieve"))
            if (Json::parse(r.body).value("type", 0) == 1) ++n;
        return n;
    }

    // As a member it is built before SetUp connects to it and lives until after TearDown, so the
    // client has its server for the whole test.
    fakes::RedPacketServer server{kKey, kPackage};
};

TEST_F(Red2WithdrawWindowTest, TheCashBarOpensItWithTheWithdrawableTierChosenByIndex) {
    engine::GameObject* root = engine::Layout::Instantiate("Prefabs/Red2CashTopPlane");
    ASSERT_NE(root, nullptr);
    auto* bar = root->GetComponent<Red2CashTopPlane>();
    ASSERT_NE(bar, nullptr);
    bar->MainBtnClickAction();
    Advance(0.3f);
    ASSERT_NE(Window(), nullptr);
    // canCashList {1} names the second tier (template id 6), not a template id.
    EXPECT_EQ(Window()->lastChose(), Item(1));
    EXPECT_TRUE(Item(1)->isBeChose);
    EXPECT_FALSE(Item(0)->isBeChose);
    // The balance is written with two decimals, 2 as 2.00, while a tier's amount keeps its short
    // form, 0.3 and not 0.30.
    EXPECT_EQ(TextOf(kWindow, "Panel/OnlyMoney/Balance"), "<size=66>￥</size>2.00");
    EXPECT_EQ(Item(0)->AmountDesc(), "0.3元");
    // SetUp gives the login an openId, so the window has no reason to offer the binding.
    EXPECT_FALSE(Active(kWindow, "Panel/Account/BindWXBtn"));
}

TEST_F(Red2WithdrawWindowTest, OneTapSendsOneWithdrawalAndASuccessGreysTheTier) {
    // The id lists travel as strings that hold JSON, not as arrays. "[6]" names the second tier by
    // its template id, which is what greys Item(1) below.
    ScriptCash({{"result", true},
                {"payResult", true},
                {"currentMoney", 1.0},
                {"cashedIdList", "[6]"},
                {"cumulateClock", 0},
                {"clockedCashIdList", "[]"}});
    ASSERT_TRUE(Open());
    size_t tasksBefore = DailyTaskRequests();
    ASSERT_TRUE(Tap(kWindow, "Panel/GetCashBtn"));
    // A second tap while the first is on its way asks nothing more.
    engine::GameObject* button = Find(kWindow, "Panel/GetCashBtn");
    ASSERT_NE(button, nullptr);
    // The outcome of this tap is left unchecked on purpose of the count below: whether or not the
    // button takes it, only one request may reach the server.
    runtime->ui().Tap(button);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2TipsWindow"); }));
    auto sent = server.RequestsTo(kCash);
    ASSERT_EQ(sent.size(), 1u);
    // The default of -1 turns a missing cashId into a failed comparison instead of an exception.
    // The id sent is 6, the tier's template id, although the tier was picked by index 1.
    EXPECT_EQ(Json::parse(sent[0].body).value("cashId", -1), 6);
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "提现成功");
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.0);
    EXPECT_EQ(TextOf(kWindow, "Panel/OnlyMoney/Balance"), "<size=66>￥</size>1.00");
    EXPECT_EQ(Item(1)->tips->text, "已提现");
    EXPECT_FALSE(Item(1)->clickBtn->interactable);
    // A tier that has been paid out cannot stay chosen, so the window is left without a choice
    // until another tier is tapped.
    EXPECT_EQ(Window()->lastChose(), nullptr);
    EXPECT_FALSE(Window()->isWithdrawPending());
    // The daily tasks are asked for on their own, so the request may arrive after the tip is
    // already open; hence the wait instead of a direct check.
    ASSERT_TRUE(PumpUntil([&] { return DailyTaskRequests() > tasksBefore; }));
    EXPECT_TRUE(server.Rejections().empty());
}

TEST_F(Red2WithdrawWindowTest, NotBoundOpensTheBindingAndSendsNothing) {
    // Emptied before the window opens, so the window shows the bind button from its first display.
    Login().openId.clear();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Active(kWindow, "Panel/Account/BindWXBtn"));
    ASSERT_TRUE(Tap(kWindow, "Panel/GetCashBtn"));
    Advance(0.3f);
    EXPECT_TRUE(IsOpen("Red2BindWXWindow"));
    EXPECT_TRUE(server.RequestsTo(kCash).empty());
}

TEST_F(Red2WithdrawWindowTest, TooLittleMoneyHidesTheExplanationAndSendsNothing) {
    ASSERT_TRUE(Open());
    // This tier costs 50 against a balance of 2. Choosing it is allowed; it is the withdrawal that
    // is stopped, with the same text that the item already carries as its tip.
    Item(2)->ExecuteClickAction();
    Step();
    EXPECT_EQ(Item(2)->cashTips, "余额不足");
    EXPECT_FALSE(Active(kWindow, "Panel/Explain"));
    ASSERT_TRUE(Tap(kWindow, "Panel/GetCashBtn"));
    Advance(0.3f);
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "余额不足");
    EXPECT_TRUE(server.RequestsTo(kCash).empty());
}

TEST_F(Red2WithdrawWindowTest, AServerRefusalShowsItsTipAsTypedAndKeepsTheBalance) {
    ScriptCash({{"result", false},
                {"tip", "<b>今日</b>提现已达上限"},
                {"cashedIdList", "[]"},
                {"clockedCashIdList", "[]"}});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tap(kWindow, "Panel/GetCashBtn"));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2TipsWindow"); }));
    // Each "<" of the server's text comes out as "&lt;" and ">" stays as it is, so the tag is
    // shown as characters and does not act as markup.
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "&lt;b>今日&lt;/b>提现已达上限");
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2);
    EXPECT_EQ(server.RequestsTo(kCash).size(), 1u);
    // The pending state has to end on a refusal just as on a success.
    EXPECT_FALSE(Window()->isWithdrawPending());
}

TEST_F(Red2WithdrawWindowTest, ARefreshKeepsTheChoiceAndAGrownPageShowsItsButtonsAgain) {
    // Starts with a page of one tier. The buttons beyond it are hidden and not destroyed, which is
    // why Item(1) can still be asked for its active state.
    GCInitModel::gcInitModel().GetCashPage().resize(1);
    manager->canCashList = {0};
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Item(1)->gameObject().activeSelf());
    // GetCashPage gives a reference, so this changes the page inside the installed model while the
    // window is open. The window shows the second tier once RefreshAll and a frame have run.
    GCInitModel::gcInitModel().GetCashPage() = {Tier(5, 0.3, 1, 0), Tier(6, 1, 3, 5)};
    Item(0)->ExecuteClickAction();
    vumo::uiframework::Windows::RefreshAll();
    Step();
    EXPECT_TRUE(Item(1)->gameObject().activeSelf());
    EXPECT_TRUE(Item(0)->isBeChose);
    EXPECT_EQ(Window()->lastChose(), Item(0));
}

TEST_F(Red2WithdrawWindowTest, AReplyAfterTheWindowClosedStillBooksTheMoney) {
    // The answer is held back by 200 ms so that the window is closed before it arrives. Booking
    // the balance and asking for the daily tasks therefore cannot depend on the window still being
    // there.
    server.Script(kCash, {200,
                          Json{{"result", true},
                               {"payResult", true},
                               {"currentMoney", 1.0},
                               {"cashedIdList", "[6]"},
                               {"clockedCashIdList", "[]"}}
                              .dump(),
                          std::chrono::milliseconds(200)});
    ASSERT_TRUE(Open());
    size_t tasksBefore = DailyTaskRequests();
    ASSERT_TRUE(Tap(kWindow, "Panel/GetCashBtn"));
    vumo::uiframework::Windows::Close(kWindow);
    ASSERT_TRUE(PumpUntil([&] { return Login().currentMoney == 1.0; }));
    // The paid id from "[6]" reaches the login too, so the tier counts as withdrawn when the
    // window is opened again.
    EXPECT_TRUE(Login().checkCashIdList(6));
    ASSERT_TRUE(PumpUntil([&] { return DailyTaskRequests() > tasksBefore; }));
}

// What a chosen tier explains and what the withdraw button would say, by strategy.
TEST_F(Red2WithdrawWindowTest, TheExplanationFollowsTheStrategysConditions) {
    // The field chosen is an index into tiers. An empty requirement or a null description means
    // that the panel is not checked for that case, not that it must be hidden.
    struct Case {
        const char* name;
        const char* strategy;
        std::vector<NewCash1Template> tiers;
        std::function<void(GCNewLogin&)> login;
        int chosen;
        std::string tips, requirement;
        const char* description = nullptr;  // the server's description shown, if any
    };
    // The amount of 1 stays below the balance of 2 and one withdrawal is left, so neither can be
    // the reason for a tip; only the conditions given here decide it. The second condition is
    // optional and defaults to zeros.
    auto tier = [](int id, int type0, int value0, int type1 = 0, int value1 = 0) {
        NewCash1Template t = Tier(id, 1, 1, 0);
        t.conditionType0 = type0;
        t.conditionValue0 = value0;
        t.conditionType1 = type1;
        t.conditionValue1 = value1;
        t.surplusCount = 1;
        return t;
    };
    // In the first case 7 - 3 = 4 and 10 - 5 = 5 days are lacking, and the tip names the larger
    // number, 5. In the last case the chosen index is 4 but there are only two descriptions, so
    // the last one, "second {0}", is used, and {0} takes the 10 passes of the login.
    const std::vector<Case> cases = {
        {"D: two login conditions",
         "D",
         {tier(0, 3, 7, 4, 10)},
         [](GCNewLogin& l) {
             l.cumulateLoginDays = 3;
             l.totalLoginDays = 5;
         },
         0,
         "再登录5天后可提现",
         "连续登录<color=#FF0000>3/7</color>天,累计登录<color=#FF0000>5/10</color>天"},
        {"C: days of login",
         "C",
         {tier(0, 4, 3)},
         [](GCNewLogin&) {},
         0,
         "3日登录后可提现",
         "3日登录后可提现"},
        {"C: an earlier tier first",
         "C",
         {tier(0, 3, 0), tier(1, 3, 0)},
         [](GCNewLogin&) {},
         1,
         "请先提现前面的档位",
         "请先提现前面的档位"},
        {"B: the server's description past its end",
         "B",
         {Tier(0, 0.3, 1, 0), Tier(1, 0.3, 1, 0), Tier(2, 0.3, 1, 0), Tier(3, 0.3, 1, 0),
          Tier(4, 0.3, 1, 0)},
         [](GCNewLogin&) {},
         4,
         "",
         "",
         "second 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGBase::SetUserStrategy(c.strategy);
        auto tables = std::make_shared<GCInitModel>();
        tables->cashPage = c.tiers;
        tables->cashConditionDesc = {"first {0}", "second {0}"};
        GCInitModel::SetGcInitModel(tables);
        GCRegister::Instance = std::make_shared<GCRegister>();
        // The tables and the register get the same tiers, so the result does not hang on which of
        // the two a strategy reads its page from.
        GCRegister::Instance->cashPage = c.tiers;
        GCNewLogin fresh;
        fresh.currentMoney = 2;
        fresh.openId = "wx";
        fresh.totalPassCount = 10;
        // The whole login is replaced, so the login days of one case do not leak into the next.
        // The case's own changes must come after this, or they would be overwritten.
        Login() = fresh;
        c.login(Login());
        // With nothing in the list, the choice under test comes from the click below.
        manager->canCashList.clear();
        ASSERT_TRUE(Open());
        ASSERT_NE(Item(c.chosen), nullptr);
        Item(c.chosen)->ExecuteClickAction();
        Step();
        EXPECT_EQ(Item(c.chosen)->cashTips, c.tips);
        if (!c.requirement.empty()) {
            EXPECT_TRUE(Active(kWindow, "Panel/Explain/Newbie"));
            EXPECT_EQ(TextOf(kWindow, "Panel/Explain/Newbie/Desc"), c.requirement);
        }
        if (c.description) {
            EXPECT_TRUE(Active(kWindow, "Panel/ExplainDesc"));
            EXPECT_EQ(TextOf(kWindow, "Panel/ExplainDesc/Text"), c.description);
        }
        // Closed after each case, so the next one opens the window with its own strategy and
        // tables.
        vumo::uiframework::Windows::Close(kWindow);
        Advance(0.3f);
    }
    // The register is a static pointer and would otherwise carry the last case's page into later
    // tests.
    GCRegister::Instance.reset();
}

TEST_F(Red2WithdrawWindowTest, TheTimedOffersCountDownWithTheirShareOfTheWindowGone) {
    struct Case {
        int exchangeCashTime;  // minutes; 0 leaves the fills empty rather than dividing by it
        float lotteryFill, chanceFill;
    };
    for (Case c : {Case{5, 0.6f, 0.8f}, Case{0, 0.f, 0.f}}) {
        SCOPED_TRACE(c.exchangeCashTime);
        Login().surplusCashDrawTime = 120;
        Login().exchangeCashTime = c.exchangeCashTime;
        // Both offers are measured against exchangeCashTime, here 5 minutes or 300 s. The draw has
        // 120 s left, so 180 / 300 = 0.6 is gone; the chance has 60 s left, so 240 / 300 = 0.8 is
        // gone.
        Login().cashChanceData = CashChance{.startTime = 0, .surplusTime = 60, .count = 0.5};
        manager->InitCashChanceData();
        ASSERT_TRUE(Open());
        Advance(1.1f);
        ASSERT_NE(manager->cashLotteryData, nullptr);
        ASSERT_NE(manager->cashChanceData, nullptr);
        EXPECT_TRUE(Active(kWindow, "Panel/LotteryPlane"));
        // The expected text takes the remaining time from the manager at this moment, so it does
        // not depend on how many seconds the test has used.
        EXPECT_EQ(TextOf(kWindow, "Panel/LotteryPlane/Desc"),
                  "本次提现机会即将消失,剩余:" + manager->cashLotteryData->countStr);
        EXPECT_EQ(TextOf(kWindow, "Panel/LotteryPlane/LotteryBtn/BtnDesc"), "抽取金额");
        // The tolerance of 0.02 is 6 s out of 300, enough for the time that passes in the test
        // itself.
        EXPECT_NEAR(Get<engine::Image>(kWindow, "Panel/LotteryPlane/Value")->fillAmount,
                    c.lotteryFill, 0.02f);
        EXPECT_TRUE(Active(kWindow, "Panel/ChancePlane"));
        EXPECT_EQ(TextOf(kWindow, "Panel/ChancePlane/Desc"),
                  "可提现0.50元，" + manager->cashChanceData->countStr + "后消失");
        EXPECT_NEAR(Get<engine::Image>(kWindow, "Panel/ChancePlane/Value")->fillAmount,
                    c.chanceFill, 0.02f);
        // The chance runs out: its plane goes.
        manager->cashChanceData->OverTime();
        Step();
        EXPECT_FALSE(Active(kWindow, "Panel/ChancePlane"));
        vumo::uiframework::Windows::Close(kWindow);
        Advance(0.3f);
    }
}

// The running chance's button opens the cash-chance lottery over the window, its countdown
// shown from the start.
TEST_F(Red2WithdrawWindowTest, TheLotteryButtonOpensTheCashChanceLotteryWithItsCountdown) {
    Login().surplusCashDrawTime = 120;
    Login().exchangeCashTime = 5;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tap(kWindow, "Panel/LotteryPlane/LotteryBtn"));
    Advance(0.3f);
    ASSERT_TRUE(IsOpen("Red2ChanceLotteryWindow"));
    EXPECT_TRUE(Active("Red2ChanceLotteryWindow", "Panel/Tips/Text"));
    ASSERT_NE(manager->cashLotteryData, nullptr);
    EXPECT_EQ(TextOf("Red2ChanceLotteryWindow", "Panel/Tips/Text"),
              "每次提现机会，均可随机抽取一次提现金额本次提现机会即将失效，剩余 " +
                  manager->cashLotteryData->countStr);
    // Both windows are open at once, so the order has to show that the lottery lies above the
    // withdraw window.
    auto* windows = GameUIManager::Peek();
    EXPECT_GT(windows->GetUI("Red2ChanceLotteryWindow")->OpenOrder(),
              windows->GetUI(kWindow)->OpenOrder());
}

TEST_F(Red2WithdrawWindowTest, TheServersDescriptionIsAPatternOfItsOwnShownAsTyped) {
    // Only {0} is filled in, with the 10 passes from SetUp; "%s", "%n" and "{3}" must come through
    // untouched, and "<" is escaped. The list has one entry while the chosen tier is the second,
    // so the last description serves here as well.
    GCInitModel::gcInitModel().cashConditionDesc = {"%s%n{3}<color=#00FF00>已通关{0}首</color>"};
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Active(kWindow, "Panel/ExplainDesc"));
    EXPECT_EQ(TextOf(kWindow, "Panel/ExplainDesc/Text"),
              "%s%n{3}&lt;color=#00FF00>已通关10首&lt;/color>");
}

TEST_F(Red2WithdrawWindowTest, UsedTiersAreGreyReadWithdrawnAndCannotBeTapped) {
    // Strategies B and C know a used tier by its id in the cashed list; D knows it by a surplus
    // count of 0, even though its list is empty.
    struct Case {
        const char* strategy;
        std::string cashed;
        int surplus;
    };
    for (Case c : {Case{"B", "[5]", 1}, Case{"C", "[5]", 1}, Case{"D", "[]", 0}}) {
        SCOPED_TRACE(c.strategy);
        CGBase::SetUserStrategy(c.strategy);
        NewCash1Template used = Tier(5, 0.3, 1, 0);
        used.surplusCount = c.surplus;
        auto tables = std::make_shared<GCInitModel>();
        tables->cashPage = {used};
        GCInitModel::SetGcInitModel(tables);
        GCRegister::Instance = std::make_shared<GCRegister>();
        GCRegister::Instance->cashPage = tables->cashPage;
        Login().cashedIdList = c.cashed;
        ASSERT_TRUE(Open());
        Red2WithdrawItem* item = Item(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->tips->text, "已提现");
        EXPECT_TRUE(item->cornBg->gameObject().activeSelf());
        EXPECT_FALSE(item->clickBtn->interactable);
        // The corner label stays visible on a used tier, but not in this red.
        EXPECT_NE(item->cornBg->color, engine::Color::Rgba8(0xE5, 0x39, 0x35));
        vumo::uiframework::Windows::Close(kWindow);
        Advance(0.3f);
    }
    GCRegister::Instance.reset();
}

}  // namespace
}  // namespace red2test
