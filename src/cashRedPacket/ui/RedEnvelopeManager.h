#pragma once
// Strategy "A"'s whole reward interface: one layout over a dimming mask with a floating icon
// (the balance, or a shaking packet while one waits), the wait-open packet, the opened packet
// (or its just-open twin), a flying packet, the get-packet effect, and the withdrawal side: an
// optional plane of amounts, the not-enough notice, the form, its success panel and the last
// withdrawal's record. It decides when a packet is offered (asking the server as the quiz
// reports answers), opens packets after the host's gate, counts opens and unopened closes, and
// shows the balance.
//
// Intervals and request times run on the engine's real-time clock of this run, so a change of
// the device's clock neither floods nor blocks the offers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashRedPacket/core/RedEnvelopeMessages.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/runtime/PublishedInstance.h"

namespace vumo::cashRedPacket {

class GCLogin;
class RedPacketListener;
class Red1GetCashChoseItem;

struct CashRecord {
    std::string cashID;    // the first 8 characters of the withdrawal's uuid and the player id
    std::string cashDate;  // its creation time at UTC+8
    int cashNum = 0;       // yuan
};

class RedEnvelopeManager : public engine::Component {
public:
    // The newest live instance.
    static RedEnvelopeManager* Instance();
    // Builds the layout "RedEnvelopeManager" (kept across scenes) when no instance lives.
    static RedEnvelopeManager* Create();

    static inline bool isShow = false;
    static constexpr float showAnimDuration = 0.5f;
    static constexpr float hideAnimDuration = 0.2f;
    // Longest wait for an open reply before the open button sends again, seconds.
    static constexpr double kCashResendSeconds = 5;
    // Longest a character field of the form takes.
    static constexpr int kAccountLimit = 50, kNameLimit = 20, kPhoneLimit = 11;

    // Settings a layout may carry.
    int cashLimit = 100;
    float closeBtnShowDelay = 2;
    int textAnimSpeed = 1;
    float getPacketEffectImgBgRotateSpeed = 60;
    bool isNeedShowCash = false;
    bool isOpenRedPacketNative = false;

    // ---- Controls ----
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Button> getCash;
    engine::Ref<engine::Text> cashNum;
    engine::Ref<engine::Button> getAD;
    engine::Ref<engine::GameObject> haveOne;
    engine::Ref<engine::GameObject> waitOpen;
    engine::Ref<engine::Button> waitOpenClickButton;
    engine::Ref<engine::Text> waitOpenDesc;
    engine::Ref<engine::Button> waitOpenClose;
    engine::Ref<engine::GameObject> haveOpen;
    engine::Ref<engine::Text> currRedNum;
    engine::Ref<engine::Text> allRedNum;
    engine::Ref<engine::Text> haveOpenCashTips;
    engine::OptionalRef<engine::Text> haveOpenTitle;
    engine::OptionalRef<engine::GameObject> haveOpenGetCashTitle;
    engine::Ref<engine::Image> haveOpenGetCashImg;
    engine::Ref<engine::Button> haveOpenGetCashBtn;
    engine::Ref<engine::Button> haveOpenClose;
    engine::OptionalRef<engine::GameObject> justOpen;
    engine::OptionalRef<engine::Text> justOpenCurrRedNum;
    engine::OptionalRef<engine::Text> justOpenallRedNum;
    engine::OptionalRef<engine::Text> justOpenCloseTips;
    engine::OptionalRef<engine::Button> justOpenCloseButton;
    engine::OptionalRef<engine::Image> justOpenCloseImg;
    engine::Ref<engine::Button> cashRecordBtn;
    engine::OptionalRef<engine::GameObject> getPacketEffectObj;
    engine::OptionalRef<engine::Text> getPacketEffectText;
    engine::OptionalRef<engine::Image> getPacketEffectImgBg;
    // The withdrawal side.
    engine::OptionalRef<engine::GameObject> newGetCashChosePlane;
    engine::OptionalRef<engine::Button> getCashChoseCloseBtn;
    engine::OptionalRef<engine::Button> getCashChoseGetBtn;
    engine::OptionalRef<engine::Text> getCashBalanceText;
    engine::OptionalRef<engine::GameObject> getCashChoseList;
    engine::Ref<engine::GameObject> cashTips;
    engine::Ref<engine::Text> cashNoEnoughTips;
    engine::Ref<engine::Button> cashTipsClose;
    engine::Ref<engine::GameObject> fillInfo;
    engine::Ref<engine::Text> fillInfoCashTips;
    engine::Ref<engine::InputField> acountInput;
    engine::Ref<engine::InputField> phoneInput;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<engine::Button> fillInfoSubmit;
    engine::Ref<engine::Button> fillInfoClose;
    engine::Ref<engine::GameObject> SubInfo;
    engine::Ref<engine::Text> acountText;
    engine::Ref<engine::Text> idText;
    engine::Ref<engine::Button> subInfoClose;
    engine::Ref<engine::GameObject> cashRecord;
    engine::Ref<engine::Text> recordID;
    engine::Ref<engine::Text> recordDate;
    engine::Ref<engine::Text> recordCashNum;
    engine::Ref<engine::Text> recordInfoCashLimitTips;
    engine::Ref<engine::Button> cashRecordClose;

    // ---- State ----
    // Seconds of the run clock; empty stands for "never".
    float currRedPacketInterval = 0;
    std::optional<double> LastCashADTime, currRedTriggerTimer, lastRequestRedTime,
        lastReceiveRedTime;
    float playerMoney = 0;
    bool isInit = false;
    bool isLoginSuccess = false;
    bool isAbroad = false;
    bool isCN = true;
    bool isHaveGetRedPacket = false;
    bool isHaveSub = false;
    bool isBindNewGetCashPlane = false;
    std::shared_ptr<GCCash> gcCash;
    std::shared_ptr<CashRecord> lastCashRecord;
    std::vector<engine::Handle<Red1GetCashChoseItem>> getCashChoseItems;
    engine::Handle<Red1GetCashChoseItem> currChoseGetCashItem;
    std::function<void()> openAction, closeAction;
    std::function<void()> checkRedPacketOpenAction, checkRedPacketCloseAction;
    std::function<void()> CheckRedPacketNewClose;

    // Stored counters.
    static constexpr std::string_view kOpenAllCountKey = "RedPacketOpenAllCount";
    static constexpr std::string_view kOpenCountKey = "RedPacketOpenCount";
    static constexpr std::string_view kCloseCountKey = "RedPacketCloseCount";

    // ---- Called by the red-packet manager and the host ----
    void Init(RedPacketListener* listener, std::shared_ptr<GCLogin> loginData);
    void Show();
    void Hide();
    void RefreshShowState(bool show);
    static void RefreshShowGlobalState(bool show);
    void SetRedPos(float x, float y, float z);
    void SetIconPosition(const engine::RectTransform& rect);
    void OpenRedPacket();

    // ---- Called by the game ----
    void CheckRedPacket(std::function<void()> open, std::function<void()> close);
    bool CheckRedPacketNew(std::function<void()> action);
    void SetPlayerMoney(float num, bool isNeedPlayAnim);
    static float GetPlayerMoney();

    void AddRedPacketOpenAction(std::function<void()> action) { openAction = std::move(action); }
    void AddRedPacketCloseAction(std::function<void()> action) { closeAction = std::move(action); }
    void SetIsNeedShowCashBtn(bool show);
    bool isShowingRedEnvelope() const;
    static bool isFirstGetRedPacket();
    static int GetHaveReceivedPacketNum();
    // Counts `text` up from the stored balance to `num` over `duration` seconds.
    void DoText(engine::Text* text, float num, float duration);

    // Whether a packet waits (the shared login record's flag; none before the login).
    bool isHaveRedCash() const;
    void SetHaveRedCash(bool has);

    // ---- Button handlers ----
    void WaitOpenHandler();
    void CloseRedEnvelope();
    void GetADHandler();
    void GetCashHandler();
    void OnHaveOpenGetCashBtnClick();
    void OpenCashTips();
    void CloseCashTips();
    void ShowFillInfo();
    void OnSubInfoHandle();
    void ShowSubInfo();
    void CloseInfo();
    void OpenCashRecord();
    void CloseCashRecord();

    // ---- Withdrawal internals ----
    void SetCashLimit(int limit);
    std::string GetHaveOpenCashTips();
    void RequestCashTrigger(const std::string& aliPayAccount, const std::string& phoneNumber,
                            const std::string& realName);
    void RequestCashRecord();
    void ReceiveCashTrigger(const GCCashTrigger& reply);
    void ReceiveCashRecord(const GCCashRecord& reply);

    // Reply handlers of the envelope's requests.
    void ReceiveLogin(std::shared_ptr<GCLogin> login);
    void ReceiveLookAd(const GCLookAd& reply);
    void ReceiveCash(const GCCash& reply);

    void RefreshState();
    void ShowWaitOpen();
    void ShowOpenedRedPacket(double money);
    void ChangeMaskState(bool on);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    const RedPacketConfig& Config() const;
    static double Now();
    void SendCash();
    void SendLookAd();
    void ShowFlyingPacket();
    void PlayGetPacketEffect();
    void ObjShowAnim(engine::GameObject* panel);
    void ObjHideAnim(engine::GameObject* panel, std::function<void()> onHidden);
    void HidePanel(engine::GameObject* panel);
    void PlayIconShake();
    void PauseIconShake();
    void BindGetCashChosePlane();
    void RefreshGetCashChosePlane();
    void CloseGetCashChosePlane();
    void OnChoseItem(Red1GetCashChoseItem* item);
    void ShowBalancePanel();
    std::string MoneyText(float value) const;
    engine::Routine CountUp(engine::Handle<engine::Text> text, float from, float to,
                            float duration);
    engine::Routine JustOpenCountDown();
    void InstallManagerHooks();
    // Shows and stores `num` as it stands (0 included), in two decimals or its shortest text.
    void ApplyPlayerMoney(float num, bool anim, bool fixedDecimals);

    RedPacketListener* listener_ = nullptr;
    RedPacketConfig config_;
    bool hasConfig_ = false;
    bool maskShown_ = false;
    engine::SequenceRef pulse_, iconShake_, flying_;
    engine::TweenRef waitCloseDelay_;
    engine::RoutineHandle countUp_, justOpenCount_;
    engine::Vec3 effectTextStart_{};
    bool effectPlaying_ = false;
    bool lookAdPending_ = false;
    // The account of the withdrawal on the wire, for its success panel; never stored.
    std::string submittedAccount_;
    double submitTime_ = 0;

    static inline PublishedInstance<RedEnvelopeManager> instance_;
};

}  // namespace vumo::cashRedPacket
