// The strategy-"A" withdrawal against the fake red-packet server: the hint below the limit, the
// amount plane, the form's checks, the request, its success panel and the record, refusals,
// failures and the texts typed by the player.
#include "RedEnvelopeTestSupport.h"
#include "support/LogCapture.h"

namespace envelopetest {
namespace {

constexpr const char* kTrigger = "/cash/trigger/v2";
constexpr const char* kRecord = "/cash/record/v2";
constexpr const char* kCash = "/cash/v2";

class RedEnvelopeWithdrawTest : public RedEnvelopeTest {
protected:
    // Every level on, so a debug line that carried the typed texts would be seen.
    void SetUp() override {
        RedEnvelopeTest::SetUp();
        engine::Log::SetEnabled(true);
        log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        log.reset();
        RedEnvelopeTest::TearDown();
    }
    // The typed account, phone and name go to the server only.
    void ExpectNotLogged(const std::vector<std::string>& typed) {
        for (const std::string& t : typed)
            for (const std::string& line : log->lines)
                EXPECT_EQ(line.find(t), std::string::npos) << t << " logged in: " << line;
    }
    std::unique_ptr<LogCapture> log;

    // From the balance icon through the amount plane (first tier) to the form.
    void OpenForm() {
        ASSERT_TRUE(Tap("GetCash"));
        ASSERT_TRUE(Active("ChosePlane"));
        ASSERT_TRUE(Tap("ChosePlane/List/Item0/Hit"));
        ASSERT_TRUE(Tap("ChosePlane/GetBtn"));
        ASSERT_TRUE(Active("FillInfo"));
    }
    void Fill(const std::string& account, const std::string& phone, const std::string& name) {
        Type("FillInfo/AccountInput", account);
        Type("FillInfo/PhoneInput", phone);
        Type("FillInfo/NameInput", name);
    }
    std::string Trigger(bool isCash, double surplus, const std::string& uuid,
                        const std::string& tip = "") {
        return Json{{"isCash", isCash}, {"surplusCash", surplus}, {"uuid", uuid}, {"TIP", tip}}
            .dump();
    }
};

TEST_F(RedEnvelopeWithdrawTest, BelowTheLimitTheHintDimsTheButtonAndTheNoticeReplacesTheForm) {
    RedEnvelopeManager& e = Start(LoginRecord(99.5, true));
    red.Script(kCash, {200, CashReply("0", 99.5), {}});
    ASSERT_TRUE(e.CheckRedPacketNew([] {}));
    ASSERT_TRUE(Tap("WaitOpen/OpenBtn"));
    ASSERT_TRUE(PumpUntil([this] { return Active("HaveOpen"); }));
    EXPECT_EQ(TextOf("HaveOpen/CashTips"), "再赚0.50元即可以提现");
    EXPECT_NEAR(Find("HaveOpen/GetCashBtn")->GetComponent<engine::Image>()->color.a, 0.7058824f,
                1e-6);
    ASSERT_TRUE(Tap("HaveOpen/GetCashBtn"));
    ASSERT_TRUE(Tap("ChosePlane/List/Item0/Hit"));
    ASSERT_TRUE(Tap("ChosePlane/GetBtn"));
    EXPECT_EQ(toasts.back(), "余额不足");
    // Asked for the form, the envelope shows the notice instead.
    e.OpenCashTips();
    Step();
    EXPECT_TRUE(Active("CashTips"));
    EXPECT_FALSE(Active("FillInfo"));
    EXPECT_EQ(TextOf("CashTips/Box/Text"), "红包金额达到100.00元方可提现");
}

TEST_F(RedEnvelopeWithdrawTest, ThePlaneWantsAChoiceAndEnoughBalanceForIt) {
    Start(LoginRecord(150));
    ASSERT_TRUE(Tap("GetCash"));
    EXPECT_EQ(TextOf("ChosePlane/Balance"), "当前余额\n150");
    EXPECT_EQ(TextOf("ChosePlane/List/Item3/Num"), "500元");
    EXPECT_TRUE(Active("ChosePlane/List/Item0/Corn"));
    ASSERT_TRUE(Tap("ChosePlane/GetBtn"));
    EXPECT_EQ(toasts.back(), "请先选择提现金额");
    ASSERT_TRUE(Tap("ChosePlane/List/Item3/Hit"));
    EXPECT_TRUE(Active("ChosePlane/List/Item3/Chose"));
    ASSERT_TRUE(Tap("ChosePlane/GetBtn"));
    EXPECT_EQ(toasts.back(), "余额不足");
    ASSERT_TRUE(Tap("ChosePlane/List/Item0/Hit"));
    EXPECT_FALSE(Active("ChosePlane/List/Item3/Chose"));
    ASSERT_TRUE(Tap("ChosePlane/GetBtn"));
    EXPECT_TRUE(Active("FillInfo"));
    EXPECT_EQ(TextOf("FillInfo/CashTips"), "提现金额：100元");
}

TEST_F(RedEnvelopeWithdrawTest, TheFormsChecksEachToastAndSendNothing) {
    struct Case {
        std::string account, phone, name, toast;
    };
    const std::vector<Case> cases = {
        {"", "", "", "请填写收款人姓名"},
        {"", "13800138000", "张三", "请输入支付宝账号"},
        {"pay@example.com", "", "张三", "请输入手机号"},
        {"pay@example.com", "1380013800", "张三", "请输入正确的手机号"},
    };
    Start(LoginRecord(120));
    OpenForm();
    for (const Case& c : cases) {
        Fill(c.account, c.phone, c.name);
        ASSERT_TRUE(Tap("FillInfo/Submit")) << c.toast;
        EXPECT_EQ(toasts.back(), c.toast);
        EXPECT_TRUE(Active("FillInfo"));
    }
    Pump(10);
    EXPECT_TRUE(red.RequestsTo(kTrigger).empty());
}

TEST_F(RedEnvelopeWithdrawTest, AValidFormAsksForTheLimitAndShowsTheBoundAccountAndTheRecord) {
    RedEnvelopeManager& e = Start(LoginRecord(120, false, 100));
    red.Script(kTrigger, {200, Trigger(true, 20, "a1b2c3d4e5f6"), {}});
    // The login's record request found none.
    ASSERT_TRUE(Sent(kRecord, 1));
    // 2026-12-30 02:05:06 UTC is 10:05:06 in China.
    red.Script(
        kRecord,
        {200,
         Json{{"uuid", "a1b2c3d4e5f6"}, {"cashNum", 100}, {"createTime", 1798596306000}}.dump(),
         {}});
    OpenForm();
    Fill("<b>pay</b>@example.com", "13800138000", "张三");
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    ASSERT_TRUE(Sent(kTrigger, 1));
    Json body = Body(kTrigger);
    EXPECT_EQ(body["cashNum"], 100);
    EXPECT_EQ(body["aliPayAccount"], "<b>pay</b>@example.com");
    EXPECT_EQ(body["phoneNumber"], "13800138000");
    EXPECT_EQ(body["realName"], "张三");
    ASSERT_TRUE(PumpUntil([this] { return Active("SubInfo"); })) << Rejections();
    EXPECT_EQ(TextOf("SubInfo/AccountText"), "&lt;b>pay&lt;/b>@example.com（已绑定）");
    EXPECT_EQ(TextOf("SubInfo/IdText"), "a1b2c3d4" + std::to_string(kPlayerId));
    EXPECT_FALSE(Active("FillInfo"));
    EXPECT_FLOAT_EQ(e.playerMoney, 20);
    ASSERT_TRUE(PumpUntil([this] { return Active("CashRecordBtn"); }));
    ASSERT_TRUE(Tap("SubInfo/Close"));
    ASSERT_TRUE(Tap("ChosePlane/Close"));
    ASSERT_TRUE(Tap("CashRecordBtn"));
    EXPECT_EQ(TextOf("CashRecord/RecordDate"), "日期：2026-12-30 10:05:06");
    EXPECT_EQ(TextOf("CashRecord/RecordID"), "订单号：a1b2c3d4" + std::to_string(kPlayerId));
    EXPECT_EQ(TextOf("CashRecord/RecordCashNum"), "金额：100元");
    ExpectNotLogged({"pay</b>@example.com", "13800138000", "张三"});
    // What the player typed stays out of the stored preferences.
    engine::PlayerPrefs::Save();
    for (const auto& file : std::filesystem::recursive_directory_iterator(dir / "data")) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes.find("example.com"), std::string::npos) << file.path();
        EXPECT_EQ(bytes.find("13800138000"), std::string::npos) << file.path();
    }
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(RedEnvelopeWithdrawTest, ARefusalKeepsTheFormAndAFailureLetsTheNextSubmitGo) {
    Start(LoginRecord(120));
    red.Script(kTrigger, {200, Trigger(false, 120, "", "今日提现次数已用完"), {}});
    red.Script(kTrigger, {500, "", {}});
    red.Script(kTrigger, {200, Trigger(false, 120, ""), {}});
    OpenForm();
    Fill("pay@example.com", "13800138000", "张三");
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    ASSERT_TRUE(
        PumpUntil([this] { return !toasts.empty() && toasts.back() == "今日提现次数已用完"; }));
    EXPECT_TRUE(Active("FillInfo"));
    EXPECT_FALSE(Active("SubInfo"));
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    ASSERT_TRUE(Sent(kTrigger, 2));
    ASSERT_TRUE(PumpUntil([this] { return !envelope->isHaveSub; })) << "the failure frees it";
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    ASSERT_TRUE(Sent(kTrigger, 3));
    ASSERT_TRUE(PumpUntil([this] { return toasts.back() == "ERROR"; }));
    ExpectNotLogged({"pay@example.com", "13800138000", "张三"});
}

TEST_F(RedEnvelopeWithdrawTest, ASecondSubmitWhileTheFirstIsOnTheWireDoesNothing) {
    Start(LoginRecord(120));
    red.Script(kTrigger, {200, Trigger(false, 120, "", "稍后"), std::chrono::milliseconds(600)});
    // Another request's failure does not free the form.
    ASSERT_TRUE(Sent(kRecord, 1));
    red.Script(kRecord, {500, "", {}});
    OpenForm();
    Fill("pay@example.com", "13800138000", "张三");
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    envelope->RequestCashRecord();
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    ASSERT_TRUE(PumpUntil([this] { return !toasts.empty() && toasts.back() == "稍后"; }));
    EXPECT_EQ(red.RequestsTo(kTrigger).size(), 1u);
}

TEST_F(RedEnvelopeWithdrawTest, AWithdrawalDownToZeroShowsZero) {
    RedEnvelopeManager& e = Start(LoginRecord(100));
    red.Script(kTrigger, {200, Trigger(true, 0, "ffffeeeedddd"), {}});
    OpenForm();
    Fill("pay@example.com", "13800138000", "张三");
    ASSERT_TRUE(Tap("FillInfo/Submit"));
    ASSERT_TRUE(PumpUntil([this] { return Active("SubInfo"); }));
    EXPECT_FLOAT_EQ(e.playerMoney, 0);
    EXPECT_FLOAT_EQ(RedEnvelopeManager::GetPlayerMoney(), 0);
    EXPECT_EQ(TextOf("GetCash/CashNum/Text"), "0元");
    EXPECT_EQ(TextOf("HaveOpen/CashTips"), "再赚100.00元即可以提现");
}

TEST_F(RedEnvelopeWithdrawTest, TheInputsTakeOnlySoManyCharactersAndThePhoneCountsCharacters) {
    Start(LoginRecord(120));
    OpenForm();
    Type("FillInfo/PhoneInput", "1380013800012345");
    EXPECT_EQ(Find("FillInfo/PhoneInput")->GetComponent<engine::InputField>()->text, "13800138000");
    Type("FillInfo/NameInput", std::string(30, 'x'));
    EXPECT_EQ(Find("FillInfo/NameInput")->GetComponent<engine::InputField>()->text.size(), 20u);
}

}  // namespace
}  // namespace envelopetest
