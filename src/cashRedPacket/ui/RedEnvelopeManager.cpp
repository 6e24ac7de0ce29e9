/*
 * Runs the red packet from the check for one to the counted-up balance. CheckRedPacket or an icon
 * can open the waitOpen panel, a press there goes to the listener, OpenRedPacket sends the
 * request, and ReceiveCash shows the amount. Init must run first, because the checks and
 * RefreshState do nothing until isInit is set. The packet flag lives in the shared
 * GCLogin::Instance and the balance in CGBase, with playerMoney as a copy. Callbacks of requests
 * and tweens hold a Handle, since the object can be destroyed before they run.
 */
#include "cashRedPacket/ui/RedEnvelopeManager.h"

#include <algorithm>
#include <cmath>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/ui/RedEnvelopeTexts.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/config/AppConfig.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

namespace prefs = engine::PlayerPrefs;
namespace ui = vumo::uiframework;

namespace {

constexpr const char* kNewcomerDesc =
    "<size=84><color=#F7E5CF>恭喜!\n\n</color></size><size=50><color=#F7E5CF>你获得<size=58>"
    "<color=#FFF000><b>新手专属红包!</b></color></size>\n点击立即领取</color></size>";
constexpr const char* kLaterDesc = "恭喜发财,大吉大利";
constexpr const char* kOtherLanguageDesc =
    "<size=70><color=#F2740E><b>Congratulations!</b></color></size>\n\n<size=40>You've received "
    "a cash reward!\nWatch the video to claim it</size>";

engine::GameObject* ObjectOf(const engine::RefSlot& ref) {
    return ref.Object();
}

}  // namespace

// ---- Instance ----

RedEnvelopeManager* RedEnvelopeManager::Instance() {
    // An envelope already being torn down counts as absent, so Create builds a new one instead of
    // handing out an object about to vanish.
    RedEnvelopeManager* held = instance_.Get();
    return held && !held->IsDestroying() ? held : nullptr;
}

RedEnvelopeManager* RedEnvelopeManager::Create() {
    if (RedEnvelopeManager* held = Instance()) return held;
    engine::GameObject* root = engine::Layout::Instantiate("RedEnvelopeManager");
    RedEnvelopeManager* envelope = root ? root->GetComponent<RedEnvelopeManager>() : nullptr;
    if (!envelope) {
        engine::Log::Error("RedEnvelopeManager: the layout RedEnvelopeManager is missing");
        if (root) engine::Destroy(root);
        return nullptr;
    }
    engine::DontDestroyOnLoad(root);
    return envelope;
}

void RedEnvelopeManager::Reflect(engine::FieldVisitor& v) {
    v.Field("cashLimit", cashLimit);
    v.Field("closeBtnShowDelay", closeBtnShowDelay);
    v.Field("textAnimSpeed", textAnimSpeed);
    v.Field("getPacketEffectImgBgRotateSpeed", getPacketEffectImgBgRotateSpeed);
    v.Field("isNeedShowCash", isNeedShowCash);
    v.Field("isOpenRedPacketNative", isOpenRedPacketNative);
    v.Field("mask", mask);
    v.Field("getCash", getCash);
    v.Field("cashNum", cashNum);
    v.Field("getAD", getAD);
    v.Field("haveOne", haveOne);
    v.Field("waitOpen", waitOpen);
    v.Field("waitOpenClickButton", waitOpenClickButton);
    v.Field("waitOpenDesc", waitOpenDesc);
    v.Field("waitOpenClose", waitOpenClose);
    v.Field("haveOpen", haveOpen);
    v.Field("currRedNum", currRedNum);
    v.Field("allRedNum", allRedNum);
    v.Field("haveOpenCashTips", haveOpenCashTips);
    v.Field("haveOpenTitle", haveOpenTitle);
    v.Field("haveOpenGetCashTitle", haveOpenGetCashTitle);
    v.Field("haveOpenGetCashImg", haveOpenGetCashImg);
    v.Field("haveOpenGetCashBtn", haveOpenGetCashBtn);
    v.Field("haveOpenClose", haveOpenClose);
    v.Field("justOpen", justOpen);
    v.Field("justOpenCurrRedNum", justOpenCurrRedNum);
    v.Field("justOpenallRedNum", justOpenallRedNum);
    v.Field("justOpenCloseTips", justOpenCloseTips);
    v.Field("justOpenCloseButton", justOpenCloseButton);
    v.Field("justOpenCloseImg", justOpenCloseImg);
    v.Field("cashRecordBtn", cashRecordBtn);
    v.Field("getPacketEffectObj", getPacketEffectObj);
    v.Field("getPacketEffectText", getPacketEffectText);
    v.Field("getPacketEffectImgBg", getPacketEffectImgBg);
    v.Field("newGetCashChosePlane", newGetCashChosePlane);
    v.Field("getCashChoseCloseBtn", getCashChoseCloseBtn);
    v.Field("getCashChoseGetBtn", getCashChoseGetBtn);
    v.Field("getCashBalanceText", getCashBalanceText);
    v.Field("getCashChoseList", getCashChoseList);
    v.Field("cashTips", cashTips);
    v.Field("cashNoEnoughTips", cashNoEnoughTips);
    v.Field("cashTipsClose", cashTipsClose);
    v.Field("fillInfo", fillInfo);
    v.Field("fillInfoCashTips", fillInfoCashTips);
    v.Field("acountInput", acountInput);
    v.Field("phoneInput", phoneInput);
    v.Field("nameInput", nameInput);
    v.Field("fillInfoSubmit", fillInfoSubmit);
    v.Field("fillInfoClose", fillInfoClose);
    v.Field("SubInfo", SubInfo);
    v.Field("acountText", acountText);
    v.Field("idText", idText);
    v.Field("subInfoClose", subInfoClose);
    v.Field("cashRecord", cashRecord);
    v.Field("recordID", recordID);
    v.Field("recordDate", recordDate);
    v.Field("recordCashNum", recordCashNum);
    v.Field("recordInfoCashLimitTips", recordInfoCashLimitTips);
    v.Field("cashRecordClose", cashRecordClose);
}

void RedEnvelopeManager::Awake() {
    // A newer envelope replaces the older one. If the older one's OnDestroy runs after Publish, it
    // sees that it is no longer the held instance and leaves the pointer and the manager's hooks
    // alone.
    if (RedEnvelopeManager* previous = instance_.Get(); previous && previous != this)
        engine::Destroy(&previous->gameObject());
    instance_.Publish(this);

    for (engine::RefSlot* panel : std::initializer_list<engine::RefSlot*>{
             &fillInfo, &SubInfo, &cashTips, &haveOne, &waitOpen, &haveOpen, &justOpen, &getCash,
             &getAD, &cashRecord, &haveOpenCashTips, &newGetCashChosePlane})
        ui::SetActive(ObjectOf(*panel), false);
    ui::SetActive(mask, false);
    maskShown_ = false;

    // The open button's pulse.
    if (engine::Button* open = waitOpenClickButton.Get()) {
        engine::RectTransform& t = open->transform();
        // One round takes 0.4 + 0.4 + 0.3 + 0.3 + 0.2 = 1.6 seconds and ends at scale 1. It is
        // built paused and kept with SetAutoKill(false), so that Init can start it later with
        // Play.
        pulse_ = engine::Tweens::Sequence();
        pulse_
            .Append(
                engine::DoScale(t, engine::Vec3{1.2f, 0.8f, 1}, 0.4f).SetEase(engine::Ease::InBack))
            .Append(
                engine::DoScale(t, engine::Vec3{0.8f, 1.2f, 1}, 0.4f).SetEase(engine::Ease::InBack))
            .Append(engine::DoScale(t, engine::Vec3{1.15f, 0.85f, 1}, 0.3f)
                        .SetEase(engine::Ease::InBack))
            .Append(engine::DoScale(t, engine::Vec3{0.85f, 1.15f, 1}, 0.3f)
                        .SetEase(engine::Ease::InBack))
            .Append(engine::DoScale(t, engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack));
        pulse_.SetLoops(-1).SetAutoKill(false).SetTarget(engine::Handle<engine::Object>(&t));
        pulse_.Pause();
    }
    ui::OnClick(waitOpenClickButton, this, &RedEnvelopeManager::WaitOpenHandler);
    if (engine::Text* effectText = getPacketEffectText.Get()) {
        // Remembered because the effect moves this text to the balance label; PlayGetPacketEffect
        // puts it back here before each run.
        effectTextStart_ = effectText->transform().localPosition();
        ui::SetActive(effectText, false);
    }
    ui::SetActive(getPacketEffectObj, false);

    // The waiting icon's shake.
    engine::GameObject* icon = getAD ? getAD->gameObject().FindChild("Icon") : nullptr;
    if (icon) {
        engine::RectTransform& t = icon->transform();
        // Seven turns of 0.05 seconds make 0.35 seconds of shaking, followed by 1 second of rest.
        // Yoyo plays every second round backwards, so two rests meet and the icon stays still for
        // 2 seconds between shakes of 0.7 seconds.
        iconShake_ = engine::Tweens::Sequence();
        for (float angle : {-30.f, 15.f, -30.f, 15.f, -30.f, 15.f, -11.f})
            iconShake_.Append(engine::DoRotateZ(t, angle, 0.05f));
        iconShake_.AppendInterval(1);
        iconShake_.SetLoops(-1, engine::LoopType::Yoyo)
            .SetAutoKill(false)
            .SetTarget(engine::Handle<engine::Object>(&t));
        iconShake_.Pause();
    }

    isCN = VumoGames::Config::AppConfig::lang() == "cn";
    BindGetCashChosePlane();
    SetCashLimit(cashLimit);

    // The rest of the layout's buttons.
    for (engine::Button* close :
         {waitOpenClose.Get(), haveOpenClose.Get(), justOpenCloseButton.Get()})
        ui::OnClick(close, this, &RedEnvelopeManager::CloseRedEnvelope);
    ui::OnClick(getAD, this, &RedEnvelopeManager::GetADHandler);
    ui::OnClick(getCash, this, &RedEnvelopeManager::GetCashHandler);
    ui::OnClick(haveOpenGetCashBtn, this, &RedEnvelopeManager::OnHaveOpenGetCashBtnClick);
    ui::OnClick(cashTipsClose, this, &RedEnvelopeManager::CloseCashTips);
    ui::OnClick(fillInfoSubmit, this, &RedEnvelopeManager::OnSubInfoHandle);
    ui::OnClick(fillInfoClose, this, &RedEnvelopeManager::CloseInfo);
    ui::OnClick(subInfoClose, this, &RedEnvelopeManager::CloseInfo);
    ui::OnClick(cashRecordBtn, this, &RedEnvelopeManager::OpenCashRecord);
    ui::OnClick(cashRecordClose, this, &RedEnvelopeManager::CloseCashRecord);
    // Typed texts stay within what the server takes.
    if (acountInput) acountInput->characterLimit = kAccountLimit;
    if (nameInput) nameInput->characterLimit = kNameLimit;
    if (phoneInput) phoneInput->characterLimit = kPhoneLimit;

    InstallManagerHooks();
}

// Runs from Awake and again from Start, because it gives up quietly when the manager does not
// exist yet. A second run merely assigns the same three hooks again. They hold a Handle instead of
// this, so a hook called after the envelope is gone does nothing.
void RedEnvelopeManager::InstallManagerHooks() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager) return;
    engine::Handle<RedEnvelopeManager> self(this);
    manager->hooks.redEnvelopeInit = [self](RedPacketListener* listener) {
        if (RedEnvelopeManager* envelope = self.Get()) envelope->Init(listener, GCLogin::Instance);
    };
    manager->hooks.redEnvelopeShow = [self] {
        if (RedEnvelopeManager* envelope = self.Get()) envelope->Show();
    };
    manager->hooks.redEnvelopeHide = [self] {
        if (RedEnvelopeManager* envelope = self.Get()) envelope->Hide();
    };
}

void RedEnvelopeManager::Start() {
    InstallManagerHooks();
    RefreshState();
}

void RedEnvelopeManager::Update() {
    if (!effectPlaying_) return;
    if (engine::Image* glow = getPacketEffectImgBg.Get()) {
        // localEulerZ is taken by reference, so the turn is written straight into the transform.
        // Unscaled time keeps the glow turning while the game's time scale is 0.
        float& angle = glow->transform().localEulerZ;
        angle -= engine::Time::unscaledDeltaTime() * getPacketEffectImgBgRotateSpeed;
        if (angle < -360) angle += 360;
    }
}

void RedEnvelopeManager::OnDestroy() {
    // An envelope that has been replaced must not touch the hooks, since by then they belong to
    // its successor.
    if (instance_.Get() != this) return;
    instance_.Reset();
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance()) {
        manager->hooks.redEnvelopeInit = nullptr;
        manager->hooks.redEnvelopeShow = nullptr;
        manager->hooks.redEnvelopeHide = nullptr;
    }
}

// Until a listener has delivered a configuration, the global one answers. A later Init with a null
// listener keeps the last one delivered.
const RedPacketConfig& RedEnvelopeManager::Config() const {
    return hasConfig_ ? config_ : RedPacketGlobalConfig::redPacketConfig();
}

// Seconds since the program started, not wall-clock time: the request and packet timers compare
// only within one run and are untouched by changes to the device's date.
double RedEnvelopeManager::Now() {
    return engine::Time::realtimeSinceStartup();
}

// ---- Start ----

void RedEnvelopeManager::Init(RedPacketListener* listener, std::shared_ptr<GCLogin> loginData) {
    // Init may be called again: listener, configuration and the abroad texts are then refreshed,
    // while the part after the isInit test runs only the first time.
    listener_ = listener;
    if (listener) {
        config_ = listener->GetRedPacketConfig();
        hasConfig_ = true;
    }
    if (Config().isAbroad) {
        isAbroad = true;
        ui::SetText(waitOpenDesc, isCN ? kLaterDesc : kOtherLanguageDesc);
        SetCashLimit(cashLimit);
        if (isShow) Show();
    } else {
        pulse_.Play();
    }
    if (isInit) return;
    // Set before the login request, so that another Init during the wait does not send a second
    // one, and RefreshState below is already allowed to act.
    isInit = true;
    ui::SetActive(getCash, true);
    if (loginData) {
        ReceiveLogin(std::move(loginData));
    } else {
        // The registration brought no record: ask for it.
        std::make_shared<CGLogin>()->SendMessage(5000).OnReply(
            [self = engine::Handle<RedEnvelopeManager>(this)](GCLogin& reply) {
                // The reply is stored even if the envelope has been destroyed meanwhile, so a
                // later envelope can be given the record by the redEnvelopeInit hook.
                GCLogin::Instance = std::make_shared<GCLogin>(reply);
                if (RedEnvelopeManager* envelope = self.Get())
                    envelope->ReceiveLogin(GCLogin::Instance);
            });
    }
    RefreshState();
}

void RedEnvelopeManager::ReceiveLogin(std::shared_ptr<GCLogin> login) {
    if (!login) return;
    if (GCLogin::Instance != login) GCLogin::Instance = login;
    SetHaveRedCash(login->hasRedPacket);
    isLoginSuccess = true;
    ui::SetActive(haveOpenCashTips, true);
    // The id first: the stored balance is kept under the player's id.
    engine::Log::Info(engine::Str("红包用户ID:", login->id));
    CGBase::SetUserId(login->id);
    SetPlayerMoney(float(login->sumCash), false);
    if (login->cashLimit != 0) SetCashLimit(login->cashLimit);
    RequestCashRecord();
    RefreshState();
    if (listener_) listener_->onInitSuccess(login.get());
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->isShow) manager->Show();
}

void RedEnvelopeManager::Show() {
    gameObject().SetActive(true);
}

void RedEnvelopeManager::Hide() {
    gameObject().SetActive(false);
}

void RedEnvelopeManager::RefreshShowState(bool show) {
    gameObject().SetActive(show);
}

void RedEnvelopeManager::RefreshShowGlobalState(bool show) {
    // Recorded even when there is no envelope to switch, because Init reads isShow for the abroad
    // case.
    isShow = show;
    if (RedEnvelopeManager* envelope = Instance()) envelope->RefreshShowState(show);
}

void RedEnvelopeManager::SetRedPos(float x, float y, float z) {
    for (engine::Button* icon : {getCash.Get(), getAD.Get()})
        if (icon) icon->transform().SetPosition({x, y, z});
}

void RedEnvelopeManager::SetIconPosition(const engine::RectTransform& rect) {
    for (engine::Button* icon : {getCash.Get(), getAD.Get()}) {
        if (!icon) continue;
        // A position names the point where the pivot sits. Copying the pivot as well lines the
        // icon up with rect; with a different pivot the same position would leave it shifted.
        icon->transform().pivot = rect.pivot;
        icon->transform().SetPosition(rect.position());
    }
}

// ---- Packets ----

bool RedEnvelopeManager::isHaveRedCash() const {
    return GCLogin::Instance && GCLogin::Instance->hasRedPacket;
}

void RedEnvelopeManager::SetHaveRedCash(bool has) {
    // Makes an empty record if none has come yet, so the flag can be stored before any login. The
    // flag has no copy in this class: isHaveRedCash reads the same record.
    if (!GCLogin::Instance) GCLogin::Instance = std::make_shared<GCLogin>();
    GCLogin::Instance->hasRedPacket = has;
}

// Decides between showing a packet already held, asking the server for one, and doing nothing
// because too little time has passed. The two actions are stored before that decision and replace
// earlier ones even if no panel opens; ChangeMaskState uses each up at the next opening or
// closing.
void RedEnvelopeManager::CheckRedPacket(std::function<void()> open, std::function<void()> close) {
    if (!isInit) return;
    const RedPacketConfig& config = Config();
    if (config.debugOn) engine::Log::Info("CheckRedEnvelope");
    checkRedPacketOpenAction = std::move(open);
    checkRedPacketCloseAction = std::move(close);
    const double now = Now();
    if (isHaveRedCash()) {
        // Limits how often a held packet is put forward. With a wait interval of 60 and the last
        // showing at 100, a call at 160 does nothing, since 60 > 60 is false, and one at 161 shows
        // it again. An empty timer shows it at once.
        if (!currRedTriggerTimer || now - *currRedTriggerTimer > config.getRedPacketWaitInterval) {
            if (config.isForceOpenRed)
                ShowWaitOpen();
            else
                ShowFlyingPacket();
            currRedTriggerTimer = now;
        }
        return;
    }
    if (LastCashADTime && now - *LastCashADTime < currRedPacketInterval) return;
    // One question at a time: a second answer before the reply asks nothing more.
    if (lookAdPending_) return;
    // In this mode the interval counts from the question, so a lost reply uses up a round too; in
    // the other mode ReceiveCash sets the time when a packet has been opened.
    if (!config.isADSuccessCountTime) LastCashADTime = now;
    currRedTriggerTimer = now;
    SendLookAd();
}

void RedEnvelopeManager::SendLookAd() {
    // Cleared by the reply or the error. If neither path cleared it, CheckRedPacket would never
    // ask again.
    lookAdPending_ = true;
    engine::Handle<RedEnvelopeManager> self(this);
    std::make_shared<CGLookAd>(-1)
        ->SendMessage(5000)
        .OnReply([self](GCLookAd& reply) {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->ReceiveLookAd(reply);
        })
        .OnError([self] {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->lookAdPending_ = false;
        });
}

void RedEnvelopeManager::ReceiveLookAd(const GCLookAd& reply) {
    lookAdPending_ = false;
    const RedPacketConfig& config = Config();
    SetHaveRedCash(reply.hasRedPacket);
    if (reply.hasRedPacket) {
        if (!config.isADSuccessCountTime)
            currRedPacketInterval = config.getRedPacketSuccessInterval;
        ShowWaitOpen();
    } else {
        currRedPacketInterval = config.getRedPacketFailInterval;
    }
    // Comes last so that it overrides both branches: with a balance of 0.3 the first interval
    // applies whether or not the reply brought a packet.
    if (playerMoney < 0.5f) currRedPacketInterval = config.firstRedPacketInterval;
}

// Skips the timers and asks the server nothing. On false the action is not kept and will not run,
// so the caller has to carry on by itself; on true it runs when the envelope closes.
bool RedEnvelopeManager::CheckRedPacketNew(std::function<void()> action) {
    if (!isInit || !isHaveRedCash()) return false;
    ShowWaitOpen();
    CheckRedPacketNewClose = std::move(action);
    return true;
}

void RedEnvelopeManager::WaitOpenHandler() {
    // A request is open if no reply has come or the last reply is older. Sent at 20 with the last
    // reply at 12, 12 < 20 means unanswered; a reply at 21 settles it.
    const bool unanswered =
        lastRequestRedTime && (!lastReceiveRedTime || *lastReceiveRedTime < *lastRequestRedTime);
    if (unanswered) {
        // The open is on the wire: resend only once it is overdue, and without another ad.
        if (Now() - *lastRequestRedTime < kCashResendSeconds) return;
        prefs::SetInt(kCloseCountKey, 0);
        SendCash();
        return;
    }
    // The normal press only tells the listener; no request leaves until OpenRedPacket is called.
    // With no listener set, the press does nothing.
    if (listener_) listener_->onOpen();
}

void RedEnvelopeManager::OpenRedPacket() {
    prefs::SetInt(kCloseCountKey, 0);
    SendCash();
}

void RedEnvelopeManager::SendCash() {
    lastRequestRedTime = Now();
    std::make_shared<CGCash>()->SendMessage(5000).OnReply(
        [self = engine::Handle<RedEnvelopeManager>(this)](GCCash& reply) {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->ReceiveCash(reply);
        });
}

void RedEnvelopeManager::ReceiveCash(const GCCash& reply) {
    const RedPacketConfig& config = Config();
    prefs::SetInt(kOpenAllCountKey, prefs::GetInt(kOpenAllCountKey, 0) + 1);
    // Counts towards a single event. With redPacketOpenEventNum at 5, the fifth reply fires it and
    // stores -1, and -1 then skips this block for good. kOpenAllCountKey above goes on counting,
    // since the choice of the newcomer text depends on it.
    if (int count = prefs::GetInt(kOpenCountKey, 0); count != -1) {
        ++count;
        if (count == config.redPacketOpenEventNum) {
            if (config.debugOn)
                engine::Log::Info(engine::Str("红包领取累计达", count, "次 触发事件"));
            prefs::SetInt(kOpenCountKey, -1);
            if (listener_) listener_->onRedPacketOpenCount();
        } else {
            prefs::SetInt(kOpenCountKey, count);
        }
    }
    lastReceiveRedTime = Now();
    isHaveGetRedPacket = true;
    gcCash = std::make_shared<GCCash>(reply);
    if (config.isADSuccessCountTime) {
        // Here the interval runs from the opened packet. playerMoney is still the balance from
        // before this reply, so someone going from 0 to 0.8 gets the first interval once more.
        LastCashADTime = Now();
        currRedPacketInterval =
            playerMoney < 0.5f ? config.firstRedPacketInterval : config.getRedPacketSuccessInterval;
    }
    SetHaveRedCash(reply.hasRedPacket);
    // With the effect on, the new sum is held back: PlayGetPacketEffect writes it when the
    // haveOpen panel has closed and the number has flown to the label.
    if (!config.showGetEffect) SetPlayerMoney(float(reply.sumCash), false);
    ShowOpenedRedPacket(reply.RedMoney());
}

void RedEnvelopeManager::ShowWaitOpen() {
    ChangeMaskState(true);
    if (!isCN)
        ui::SetText(waitOpenDesc, kOtherLanguageDesc);
    else
        ui::SetText(waitOpenDesc, GetHaveReceivedPacketNum() == 0 ? kNewcomerDesc : kLaterDesc);
    ObjShowAnim(waitOpen.Get());
    // The close button appears only after closeBtnShowDelay. An earlier delay is killed first,
    // since otherwise reopening the panel could bring the button up too soon.
    ui::SetActive(waitOpenClose, false);
    waitCloseDelay_.Kill();
    if (engine::GameObject* panel = waitOpen.Get()) {
        engine::Handle<RedEnvelopeManager> self(this);
        waitCloseDelay_ = engine::Tweens::DelayedCall(
                              closeBtnShowDelay,
                              [self] {
                                  if (RedEnvelopeManager* envelope = self.Get())
                                      ui::SetActive(envelope->waitOpenClose, true);
                              },
                              true)
                              .SetTarget(engine::Handle<engine::Object>(panel));
    }
    ui::SetActive(haveOpen, false);
    ui::SetActive(justOpen, false);
    PlayIconShake();
    RefreshState();
    if (listener_) listener_->onShowWaitOpen();
}

void RedEnvelopeManager::ShowFlyingPacket() {
    engine::GameObject* packet = haveOne.Get();
    if (!packet) return;
    engine::RectTransform& t = packet->transform();
    engine::Tweens::Kill(&t);
    flying_.Kill();
    packet->SetActive(true);
    t.SetLocalPosition({0, 452, 0});
    t.localScale = {1, 1, 1};
    engine::Vec3 target = getAD ? getAD->transform().position() : t.position();
    engine::Handle<RedEnvelopeManager> self(this);
    flying_ = engine::Tweens::Sequence();
    // Drops from y 452 to 252 in 0.5 seconds, rests for 0.5, then shrinks and flies to the icon
    // together in 0.5, so the callback comes after 1.5 seconds. RefreshState goes there to bring
    // up getAD as the packet disappears.
    flying_.Append(engine::DoLocalMove(t, {0, 252, 0}, 0.5f))
        .AppendInterval(0.5f)
        .Append(engine::DoScale(t, 0.3f, 0.5f))
        .Join(engine::DoMove(t, target, 0.5f))
        .AppendCallback([self] {
            RedEnvelopeManager* envelope = self.Get();
            if (!envelope) return;
            envelope->RefreshState();
            ui::SetActive(envelope->haveOne, false);
            envelope->PlayIconShake();
        });
    flying_.SetTarget(engine::Handle<engine::Object>(&t));
}

void RedEnvelopeManager::ShowOpenedRedPacket(double money) {
    PauseIconShake();
    ChangeMaskState(true);
    waitCloseDelay_.Kill();
    ObjHideAnim(waitOpen.Get(), nullptr);
    // The justOpen panel needs both the flag and the panel in the layout; otherwise haveOpen is
    // used. The texts of both are filled below, so the choice matters only here.
    const bool justOpenPanel = isOpenRedPacketNative && justOpen;
    ObjShowAnim(justOpenPanel ? justOpen.Get() : haveOpen.Get());
    const std::string m = engine::ToText(money);
    const std::string balance = engine::ToText(GetPlayerMoney());
    if (!isAbroad) {
        ui::SetText(currRedNum, m + "元");
        ui::SetText(justOpenCurrRedNum, m + "元");
        ui::SetText(allRedNum, "<color=#FDD7AE><size=80>" + balance + "</size></color>");
        ui::SetText(justOpenallRedNum, "余额：" + balance + "元");
    } else {
        ui::SetText(currRedNum, "+$" + m);
        ui::SetText(justOpenCurrRedNum, "$" + m);
        std::string yue = RedEnvelopeTexts::Get("yue", "<color=#F2740E>" + balance + "</color>");
        ui::SetText(allRedNum, yue);
        ui::SetText(justOpenallRedNum, yue);
    }
    if (allRedNum)
        allRedNum->transform().SetLocalPosition(isAbroad ? engine::Vec3{0, 312, 0}
                                                         : engine::Vec3{0, 14, 0});
    ui::SetActive(currRedNum, true);
    StopRoutine(justOpenCount_);
    if (justOpen) justOpenCount_ = StartRoutine(JustOpenCountDown(), "RedEnvelope.JustOpen");
    RefreshState();
}

// Withholds the close button for two seconds: the text reads 2, then 1, then gives way to the
// button and its image.
engine::Routine RedEnvelopeManager::JustOpenCountDown() {
    ui::SetActive(justOpenCloseButton, false);
    ui::SetActive(justOpenCloseImg, false);
    ui::SetActive(justOpenCloseTips, true);
    ui::SetText(justOpenCloseTips, "2");
    co_await engine::WaitSeconds{1};
    ui::SetText(justOpenCloseTips, "1");
    co_await engine::WaitSeconds{1};
    ui::SetActive(justOpenCloseTips, false);
    ui::SetActive(justOpenCloseButton, true);
    ui::SetActive(justOpenCloseImg, true);
    RefreshState();
}

void RedEnvelopeManager::CloseRedEnvelope() {
    const RedPacketConfig& config = Config();
    // Taken out before it is called, so the mask change at the end of the hide animation finds it
    // empty and does not run it a second time.
    if (auto action = std::move(CheckRedPacketNewClose)) {
        CheckRedPacketNewClose = nullptr;
        action();
    }
    engine::Handle<RedEnvelopeManager> self(this);
    if (engine::GameObject* panel = haveOpen.Get(); panel && panel->activeSelf()) {
        // The mask stays until the panel has shrunk away. The effect waits for the same moment and
        // runs only if a packet was opened, and clearing the flag keeps a later close from playing
        // it again.
        ObjHideAnim(panel, [self] {
            RedEnvelopeManager* envelope = self.Get();
            if (!envelope) return;
            envelope->ChangeMaskState(false);
            if (envelope->isHaveGetRedPacket && envelope->Config().showGetEffect) {
                if (envelope->Config().debugOn) engine::Log::Info("显示红包领取特效");
                envelope->PlayGetPacketEffect();
            }
            envelope->isHaveGetRedPacket = false;
        });
    }
    if (engine::GameObject* panel = waitOpen.Get(); panel && panel->activeSelf()) {
        waitCloseDelay_.Kill();
        ObjHideAnim(panel, [self] {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->ChangeMaskState(false);
        });
        // With redPacketCloseEventNum at 3, the third close in a row gives 3 >= 3, fires the event
        // and puts the count back to 0, so three more closes are needed for the next. Opening a
        // packet also resets it.
        int closes = prefs::GetInt(kCloseCountKey, 0) + 1;
        prefs::SetInt(kCloseCountKey, closes);
        if (listener_) listener_->onCloseWaitOpen();
        if (closes >= config.redPacketCloseEventNum) {
            prefs::SetInt(kCloseCountKey, 0);
            if (config.debugOn)
                engine::Log::Info(
                    engine::Str("触发红包连续关闭事件", config.redPacketCloseEventNum));
            if (listener_) listener_->onRedPacketCloseCount();
        }
    }
    if (engine::GameObject* panel = justOpen.Get(); panel && panel->activeSelf()) {
        ObjHideAnim(panel, [self] {
            if (RedEnvelopeManager* envelope = self.Get()) envelope->ChangeMaskState(false);
        });
    }
    RefreshState();
}

void RedEnvelopeManager::GetADHandler() {
    ShowWaitOpen();
}

// Three steps chained by callbacks: 0.5 seconds of growing, 0.5 of waiting, 0.8 of flight to the
// balance label, so the count-up starts 1.8 seconds in. Each step looks the envelope up again
// through the Handle.
void RedEnvelopeManager::PlayGetPacketEffect() {
    engine::GameObject* effect = getPacketEffectObj.Get();
    engine::Text* text = getPacketEffectText.Get();
    const float target = gcCash ? float(gcCash->sumCash) : GetPlayerMoney();
    if (!effect || !text) {
        SetPlayerMoney(target, false);
        return;
    }
    engine::Tweens::Kill(&effect->transform(), true);
    engine::Tweens::Kill(&text->transform(), true);
    effect->SetActive(true);
    text->gameObject().SetActive(true);
    text->transform().SetLocalPosition(effectTextStart_);
    text->text = engine::FormatValue(gcCash ? gcCash->RedMoney() : 0.0, "F2");
    effect->transform().localScale = {0.5f, 0.5f, 1};
    effectPlaying_ = true;
    engine::Handle<RedEnvelopeManager> self(this);
    engine::DoScale(effect->transform(), 1.f, 0.5f).OnComplete([self] {
        RedEnvelopeManager* envelope = self.Get();
        if (!envelope) return;
        engine::Tweens::DelayedCall(
            0.5f,
            [self] {
                RedEnvelopeManager* e = self.Get();
                if (!e) return;
                e->effectPlaying_ = false;
                ui::SetActive(e->getPacketEffectObj, false);
                engine::Text* flying = e->getPacketEffectText.Get();
                if (!flying || !e->cashNum) return;
                engine::DoMove(flying->transform(), e->cashNum->transform().position(), 0.8f)
                    .OnComplete([self] {
                        RedEnvelopeManager* last = self.Get();
                        if (!last) return;
                        ui::SetActive(last->getPacketEffectText, false);
                        last->SetPlayerMoney(last->gcCash ? float(last->gcCash->sumCash) : 0.f,
                                             true);
                    });
            },
            true)
            .SetTarget(engine::Handle<engine::Object>(envelope));
    });
}

// ---- Mask, panels, icons ----

void RedEnvelopeManager::ChangeMaskState(bool on) {
    // A one-time action takes the place of the standing one for that change. It is moved out and
    // cleared before the call, so it can register a successor without having it wiped afterwards.
    auto run = [](std::function<void()>& once, const std::function<void()>& standing) {
        if (once) {
            auto action = std::move(once);
            once = nullptr;
            action();
        } else if (standing) {
            standing();
        }
    };
    // Only a real change fires actions. ShowWaitOpen followed by ShowOpenedRedPacket passes true
    // twice, and the open action runs on the first alone.
    const bool wasShown = maskShown_;
    maskShown_ = on;
    ui::SetActive(mask, on);
    if (wasShown && !on) {
        run(checkRedPacketCloseAction, closeAction);
        // Whatever closed the envelope (a panel, the amount plane), the one who waits for the
        // close hears of it.
        if (auto action = std::move(CheckRedPacketNewClose)) {
            CheckRedPacketNewClose = nullptr;
            action();
        }
    } else if (!wasShown && on) {
        run(checkRedPacketOpenAction, openAction);
    }
}

bool RedEnvelopeManager::isShowingRedEnvelope() const {
    return maskShown_;
}

void RedEnvelopeManager::ObjShowAnim(engine::GameObject* panel) {
    if (!panel) return;
    engine::RectTransform& t = panel->transform();
    // A hide still running would switch the panel off when it completes, even though it has just
    // been shown again.
    engine::Tweens::Kill(&t);
    panel->SetActive(true);
    t.localScale = {0.5f, 0.5f, 1};
    engine::DoScale(t, 1.f, showAnimDuration).SetEase(engine::Ease::OutBack);
}

void RedEnvelopeManager::ObjHideAnim(engine::GameObject* panel, std::function<void()> onHidden) {
    // An absent or already hidden panel still reports back, so a caller that lowers the mask in
    // onHidden is not left with it up.
    if (!panel || !panel->activeSelf()) {
        if (onHidden) onHidden();
        return;
    }
    engine::RectTransform& t = panel->transform();
    engine::Tweens::Kill(&t);
    t.localScale = {1, 1, 1};
    engine::Handle<engine::GameObject> object(panel);
    engine::DoScale(t, 0.1f, hideAnimDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([object, onHidden = std::move(onHidden)] {
            if (engine::GameObject* go = object.Get()) go->SetActive(false);
            if (onHidden) onHidden();
        });
}

void RedEnvelopeManager::PlayIconShake() {
    iconShake_.Play();
}

void RedEnvelopeManager::PauseIconShake() {
    iconShake_.Pause();
}

void RedEnvelopeManager::SetIsNeedShowCashBtn(bool show) {
    isNeedShowCash = show;
    RefreshState();
}

void RedEnvelopeManager::RefreshState() {
    if (!isInit) return;
    // With a packet, getAD alone shows. Without one getCash shows, joined by getAD if
    // isNeedShowCash is set.
    ui::SetActive(getAD, isNeedShowCash);
    ui::SetActive(getCash, false);
    if (isHaveRedCash()) {
        ui::SetActive(getAD, true);
        PlayIconShake();
    } else {
        ui::SetActive(getCash, true);
    }
    const std::string balance = engine::ToText(GetPlayerMoney());
    ui::SetText(cashNum, isAbroad ? "$" + balance : balance + "元");
    ui::SetActive(cashRecordBtn, lastCashRecord != nullptr);
}

// ---- Balance ----

float RedEnvelopeManager::GetPlayerMoney() {
    return CGBase::GetPlayerMoney();
}

bool RedEnvelopeManager::isFirstGetRedPacket() {
    return GetPlayerMoney() < 0.5f;
}

int RedEnvelopeManager::GetHaveReceivedPacketNum() {
    return prefs::GetInt(kOpenAllCountKey, 0);
}

void RedEnvelopeManager::SetPlayerMoney(float num, bool isNeedPlayAnim) {
    // Zero, negative and NaN amounts all mean showing the stored balance, which is then formatted
    // as it stands, while a given amount gets two decimals: 3.5 reads 3.50.
    const bool stored = !(num > 0);
    if (stored) num = GetPlayerMoney();
    ApplyPlayerMoney(num, isNeedPlayAnim, !stored);
}

void RedEnvelopeManager::ApplyPlayerMoney(float num, bool anim, bool fixedDecimals) {
    // DoText has to come before CGBase::SetPlayerMoney, because it reads the stored balance as the
    // number to count from. After the store both ends would be equal and nothing would count.
    if (anim) {
        DoText(cashNum.Get(), num, 0.5f);
    } else {
        ui::SetText(cashNum,
                    RedEnvelopeTexts::Get("多少钱", fixedDecimals ? engine::FormatValue(num, "F2")
                                                                  : engine::ToText(num)));
    }
    CGBase::SetPlayerMoney(num);
    playerMoney = num;
    ui::SetText(haveOpenCashTips, GetHaveOpenCashTips());
}

void RedEnvelopeManager::DoText(engine::Text* text, float num, float duration) {
    StopRoutine(countUp_);
    if (!text) return;
    countUp_ =
        StartRoutine(CountUp(engine::Handle<engine::Text>(text), GetPlayerMoney(), num, duration),
                     "RedEnvelope.CountUp");
}

engine::Routine RedEnvelopeManager::CountUp(engine::Handle<engine::Text> text, float from, float to,
                                            float duration) {
    const std::string prefix = isCN ? "¥" : "$";
    // The speed per second, rounded to two decimals: from 1.00 to 1.30 in 0.5 seconds gives 0.60.
    float step = 0;
    engine::ParseFloat(engine::FormatValue(duration > 0 ? (to - from) / duration : 0.f, "F2"),
                       step);
    engine::Log::Info(engine::Str(from, "|", to, "|", step));
    // A speed of 0 from a layout would never move on.
    const int speed = std::max(1, textAnimSpeed);
    float value = from;
    float elapsed = 0;
    while (elapsed < duration) {
        ui::SetText(text, prefix + engine::FormatValue(value, "F2"));
        // One step lasts textAnimSpeed fixed updates. At a fixed step of 0.02 and a speed of 2
        // that is 0.04 seconds, so 0.5 seconds take 13 steps and each adds 0.60 * 0.04 = 0.024.
        const float tick = engine::Time::fixedDeltaTime() * float(speed);
        co_await engine::WaitSeconds{tick};
        elapsed += tick;
        value += step * tick;
    }
    // The rounded speed and the uneven last step seldom land on the target, so the exact amount is
    // written at the end.
    ui::SetText(text, prefix + engine::ToText(to));
}

}  // namespace vumo::cashRedPacket
