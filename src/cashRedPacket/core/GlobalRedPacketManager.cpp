#include "cashRedPacket/core/GlobalRedPacketManager.h"

#include "framework/ui/ResourcesMgr.h"

#include <algorithm>
#include <stdexcept>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/resources/Application.h"
#include "engine/web/WebRequest.h"
#include "framework/ui/Windows.h"
#include "framework/util/GameUtils.h"
#include "net/HeadPicture.h"
#include "net/WeChatComponent.h"

namespace vumo::cashRedPacket {

namespace prefs = engine::PlayerPrefs;

namespace {

constexpr std::string_view kRedUserType = "Red_User_Type";
constexpr std::string_view kRedSubUserType = "Red_Sub_User_Type";
constexpr std::string_view kNewPlayerKey = "RedPacketNewPlayer";
constexpr int64_t kInitModelInterval = 5000;  // ms between two table requests

bool IsNewStyleStrategy(const std::string& s) {
    return s == GCRegister::NEW_USER || s == GCRegister::C_USER || s == GCRegister::D_USER;
}

}  // namespace

void GlobalRedPacketManager::Init() {
    if (!engine::ComponentFactory::Has("GlobalRedPacketManager")) RegisterRedPacketCoreComponents();
    engine::GameObject* object = engine::Layout::Instantiate("GlobalRedPacketManager");
    if (object && object->GetComponent<GlobalRedPacketManager>()) return;
    if (object) engine::Destroy(object);
    engine::Log::Warning("layout GlobalRedPacketManager missing; creating a bare manager");
    object = engine::GameObject::Create("GlobalRedPacketManager");
    object->AddComponent<GlobalRedPacketManager>();
}

void GlobalRedPacketManager::Awake() {
    if (GlobalRedPacketManager* previous = instance_.Get(); previous && previous != this)
        engine::Destroy(&previous->gameObject());
    instance_.Publish(this);
    for (const auto& install : hookInstallers)
        if (install) install(hooks);
    // The module's windows load their layouts from its own folder.
    auto* layouts = vumo::uiframework::ResourcesMgr::GetInstance();
    if (layouts && layouts->loadExtraPath.empty())
        layouts->SetLoadExtraPath(RedPacketGlobalConfig::UI_PATH);
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
    subscriptions_.push_back(countEvent.Subscribe(this, &GlobalRedPacketManager::RefreshCountData));
    subscriptions_.push_back(GCNewLogin::singleASurplusCountChange.Subscribe(
        this, &GlobalRedPacketManager::Refresh88PlaneRedPoint));
    subscriptions_.push_back(GCNewLogin::singleBSurplusCountChange.Subscribe(
        this, &GlobalRedPacketManager::Refresh100PlaneRedPoint));
    subscriptions_.push_back(
        GCNewLogin::downTimeRedChange.Subscribe(this, &GlobalRedPacketManager::RebuildRed3DownRed));
    subscriptions_.push_back(
        GCNewLogin::cashStateChange.Subscribe(this, &GlobalRedPacketManager::RefreshCanCashList));
    subscriptions_.push_back(
        GCInitModel::tablesWanted.Subscribe(this, &GlobalRedPacketManager::SendInitModelMsg));
    subscriptions_.push_back(CGWechatCash::cashed.Subscribe([this] { haveCanCashListState = 0; }));
    // The plugin's "LoginCallback" reaches the WeChat bridge that the manager's layout carries;
    // only what the bridge has checked binds the account.
    weChatListener_ = WeChatComponent::AddLoginListener(
        [self = engine::Handle<GlobalRedPacketManager>(this)](const std::string& result) {
            if (GlobalRedPacketManager* manager = self.Get()) manager->LoginCallback(result);
        });
}

void GlobalRedPacketManager::OnDestroy() {
    for (auto& subscription : subscriptions_) subscription->Release();
    subscriptions_.clear();
    WeChatComponent::RemoveLoginListener(weChatListener_);
    instance_.Withdraw(this);
}

void GlobalRedPacketManager::Update() {
    DispatchOne();
}

// ---- Login ----

void GlobalRedPacketManager::LoadConfig(RedPacketListener* listener) {
    redPacketListener = listener;
    if (!listener || !listener->GetRedPacketConfig().isOpenRedEnvelope || isLoginSuccess) return;
    isInit = true;
    SendLoginMsg();
}

bool GlobalRedPacketManager::isOldPacketPlayer() {
    std::string strategy = CGBase::UserStrategy();
    if (strategy.empty()) return CGBase::UserId() != 0;
    return strategy == GCRegister::ORIGINAL_USER;
}

bool GlobalRedPacketManager::isNewPlayer() {
    return prefs::GetInt(kNewPlayerKey, 0) == 0;
}

void GlobalRedPacketManager::SendLoginMsg() {
    // One registration at a time: later asks while one is on the wire (or waiting for its
    // resend) are covered by it.
    if (registerMsg_ && (registerMsg_->inFlight > 0 || registerMsg_->resendPending)) return;
    if (isOldPacketPlayer()) CGBase::SetUserStrategy(GCRegister::ORIGINAL_USER);
    registerMsg_ = std::make_shared<CGRegister>();
    initSuccessPending_ = true;
    registerMsg_->SendMessage(5000).OnReply(
        [self = engine::Handle<GlobalRedPacketManager>(this)](GCRegister& r) {
            if (self) self->ChoseStrategy(r);
        });
}

void GlobalRedPacketManager::ChoseStrategy(const GCRegister& reply) {
    auto registration = std::make_shared<GCRegister>(reply);
    GCRegister::Instance = registration;
    if (!registration->failTips.empty()) {
        ShowTipsWindow(registration->failTips, "确定", [] {
            if (quitHook)
                quitHook();
            else
                engine::Application::Quit();
        });
        return;
    }
    // A record of strategies "B" to "D" without a usable player id cannot log in: every later
    // request would name nobody. The dispatch logs it and asks again.
    if (IsNewStyleStrategy(registration->userType))
        if (auto record = registration->gcNewLoginData(); record && record->id <= 0)
            throw std::runtime_error("login record without a player id");
    if (registration->indulgeState) RedPacketGlobalConfig::HandleFangChenMi();
    isLoginSuccess = true;
    CGBase::SetUserStrategy(registration->userType);
    engine::Log::Info(engine::Str("红包策略:", registration->userType));
    if (userSetHook) {
        userSetHook("userType", registration->userType);
        userSetHook("subUserType", registration->sub_user_type);
    }
    prefs::SetString(kRedUserType, registration->userType);
    prefs::SetString(kRedSubUserType, registration->sub_user_type);
    InitStrategy();
}

void GlobalRedPacketManager::InitStrategy() {
    std::string strategy = CGBase::UserStrategy();
    if (IsNewStyleStrategy(strategy)) {
        isIntStrategySuccess = true;
        std::shared_ptr<GCNewLogin> login = GCRegister::Instance->gcNewLoginData();
        if (!login) throw std::runtime_error("registration reply without a login record");
        ReceiveLoginMsg(std::move(login));
    } else if (strategy == GCRegister::ORIGINAL_USER) {
        if (!hooks.redEnvelopeInit) {
            engine::Log::Warning("strategy A needs the red envelope, which is not present");
            return;
        }
        isIntStrategySuccess = true;
        GCLogin::Instance = GCRegister::Instance->gcLoginData();
        hooks.redEnvelopeInit(redPacketListener);
    }
}

void GlobalRedPacketManager::ReceiveLoginMsg(std::shared_ptr<GCNewLogin> login) {
    if (!login) throw std::runtime_error("no login record");
    gcNewLogin = std::move(login);
    // The id first: the record's mirrors are kept under the stored player id.
    CGBase::SetUserId(gcNewLogin->id);
    gcNewLogin->RefreshData();
    CGBase::SetUserMaxPassNum(gcNewLogin->maxPassId);
    if (!isInitModels || isRelogin) SendInitModelMsg();
    engine::Log::Info("红包登录记录已更新");
    StartLoginTimers();
    RefreshHeadIcon();
    LoginDataEvent.BroadCastEvent();
    if (isRelogin) RedPacketGlobalConfig::ReLogin();
    if (initSuccessPending_ && redPacketListener) {
        initSuccessPending_ = false;
        redPacketListener->onInitSuccess(gcNewLogin.get());
    }
    if (isShow) Show();
    gcNewLogin->SetCurrentMoney(gcNewLogin->currentMoney, true);
    RefreshCanCashList();
    uiframework::Windows::RefreshAll();
    gcNewLogin->SetRedPoint(gcNewLogin->redPoint);
}

void GlobalRedPacketManager::SendInitModelMsg() {
    int64_t now = engine::NowMillis();
    if (lastSendInitModelTime != std::numeric_limits<int64_t>::min() &&
        now - lastSendInitModelTime <= kInitModelInterval)
        return;
    lastSendInitModelTime = now;
    std::make_shared<CGInitModel>()->SendMessage(5000).OnReply(
        [self = engine::Handle<GlobalRedPacketManager>(this)](GCInitModel& r) {
            if (self) self->ReceiveInitModelMsg(r);
        });
    RequestMomentInfo();
}

void GlobalRedPacketManager::ReceiveInitModelMsg(const GCInitModel& reply) {
    GCInitModel::SetGcInitModel(std::make_shared<GCInitModel>(reply));
    isInitModels = true;
    GCInitModel& tables = GCInitModel::gcInitModel();
    if (gcNewLogin) {
        if (!tables.singleADraw.empty()) {
            gcNewLogin->SetSingleASurplusCount(gcNewLogin->singleASurplusCount);
            InitRed388CountData();
            if (gcNewLogin->DownTimeRed()) InitRed3DownRedData();
        }
        if (!tables.singleBDraw.empty()) {
            gcNewLogin->SetSingleBSurplusCount(gcNewLogin->singleBSurplusCount);
            InitRed3100CountData();
        }
    }
    RefreshCanCashList();
    LoginSuccessHandle();
    if (isShow) Show();
    if (!isRelogin) HandleAutoOpenWindow();
}

void GlobalRedPacketManager::LoginSuccessHandle() {
    isLoginSuccess = true;
    LoginDataEvent.BroadCastEvent();
    if (isShowAutoWindow) ShowAutoWindow();
}

void GlobalRedPacketManager::HandleAutoOpenWindow() {
    if (isNewPlayer()) {
        prefs::SetInt(kNewPlayerKey, 1);
        return;
    }
    if (CGBase::UserStrategy() == GCRegister::D_USER &&
        RedPointCounts::Get(Red2RedPointType::Red4Sign) > 0)
        uiframework::Windows::Open("Red4SignWindow");
}

// ---- Main interface ----

void GlobalRedPacketManager::Show() {
    if (!isLoginSuccess) {
        isShow = true;
        return;
    }
    isShow = false;
    std::string strategy = CGBase::UserStrategy();
    if (IsNewStyleStrategy(strategy)) {
        ShowAutoWindow();
    } else if (strategy == GCRegister::ORIGINAL_USER) {
        CallHook(hooks.redEnvelopeShow);
        if (hooks.redEnvelopeInit) hooks.redEnvelopeInit(redPacketListener);
    }
}

void GlobalRedPacketManager::Hide() {
    isShow = false;
    std::string strategy = CGBase::UserStrategy();
    if (IsNewStyleStrategy(strategy))
        HideAutoWindow();
    else if (strategy == GCRegister::ORIGINAL_USER)
        CallHook(hooks.redEnvelopeHide);
}

void GlobalRedPacketManager::ShowAutoWindow() {
    isShowAutoWindow = true;
    if (!RedPacketGlobalConfig::isOpenSDK() || !isLoginSuccess || !isInitModels) return;
    std::string strategy = CGBase::UserStrategy();
    if (strategy == GCRegister::NEW_USER) {
        if (!isLoginShowGoalTips) {
            isLoginShowGoalTips = true;
            uiframework::Windows::Open("Red2GoalTipWindow");
        }
        uiframework::Windows::Open("Red2AutoWindow");
    } else if (strategy == GCRegister::C_USER) {
        uiframework::Windows::Open("Red3AutoWindow");
    } else if (strategy == GCRegister::D_USER) {
        uiframework::Windows::Open("Red4AutoWindow");
    }
}

void GlobalRedPacketManager::HideAutoWindow() {
    isShowAutoWindow = false;
    std::string strategy = CGBase::UserStrategy();
    if (strategy == GCRegister::NEW_USER)
        uiframework::Windows::Close("Red2AutoWindow");
    else if (strategy == GCRegister::C_USER)
        uiframework::Windows::Close("Red3AutoWindow");
    else if (strategy == GCRegister::D_USER)
        uiframework::Windows::Close("Red4AutoWindow");
}

void GlobalRedPacketManager::ShowTipsWindow(std::string message, std::string buttonText,
                                            std::function<void()> action) {
    // The tips window shows plain text.
    uiframework::Windows::Open(
        "Red2TipsWindow",
        Red2TipsWindowParameterBase{.desc = engine::TextLayout::EscapeMarkup(message),
                                    .btnDesc = std::move(buttonText),
                                    .closeAction = std::move(action)});
}

// ---- WeChat ----

void GlobalRedPacketManager::RefreshHeadIcon(
    std::function<void(std::shared_ptr<engine::Sprite>)> endBack) {
    if (!playerHeadIcon && gcNewLogin && !gcNewLogin->bindIcon.empty()) {
        // The picture's address comes from the server: the loader takes http(s) only, a 2xx
        // reply within its size cap and bytes that decode as an image.
        engine::Handle<GlobalRedPacketManager> self(this);
        HeadPicture::Load(
            gcNewLogin->bindIcon,
            [self, endBack = std::move(endBack)](std::shared_ptr<engine::Texture> texture) {
                GlobalRedPacketManager* manager = self.Get();
                if (!manager) return;
                if (!texture) {
                    engine::Log::Warning("head image could not be loaded");
                    return;
                }
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->rect = {0, 0, float(texture->width()), float(texture->height())};
                sprite->texture = std::move(texture);
                manager->playerHeadIcon = sprite;
                if (endBack) endBack(sprite);
                manager->playerHeadIconChange.BroadCastEvent();
                if (RedPacketListener* host = RedPacketGlobalConfig::GetRedPacketListener())
                    host->OnLoadWXHeadIcon(sprite);
            },
            engine::Handle<const engine::Object>(this));
        return;
    }
    if (endBack) endBack(playerHeadIcon);
    if (RedPacketListener* host = RedPacketGlobalConfig::GetRedPacketListener())
        host->OnLoadWXHeadIcon(playerHeadIcon);
}

void GlobalRedPacketManager::LoginCallback(const std::string& result) {
    if (result.empty()) {
        engine::Log::Warning("微信登录,结果为空,已忽略");
        return;
    }
    if (result == WeChatComponent::kRefused || result == WeChatComponent::kCancelled) {
        engine::Log::Info(engine::Str("微信登录,", result));
        ShowTipsWindow("微信绑定失败", "", nullptr);
        DataTracking("WechatLogin Fail");
        return;
    }
    uiframework::Windows::Close("Red2BindWXWindow");
    // The authorisation code is a credential: it is sent, never logged.
    engine::Log::Info("微信登录,用户已授权");
    auto bind = std::make_shared<CGBindWechat>(result);
    bind->SendMessage(5000).OnReply(
        [self = engine::Handle<GlobalRedPacketManager>(this)](GCBindWechat& reply) {
            GlobalRedPacketManager* manager = self.Get();
            if (!manager) return;
            if (manager->gcNewLogin) manager->gcNewLogin->bindIcon = reply.bindIcon;
            manager->isRelogin = true;
            CGBase::SetUserId(reply.oldUserId);
            manager->SendLoginMsg();
        });
    DataTracking("WechatLoginSuccess");
}

// ---- Reply dispatch ----

MessageToken GlobalRedPacketManager::AddMessageEvent(const std::string& receiveType,
                                                     MessageCallback callBack, bool canMulti) {
    if (!callBack) return MessageToken::None;
    std::vector<StandingHandler>& slot = messagesEventDic_[receiveType];
    if (!canMulti) slot.clear();
    const MessageToken token{++lastToken_};
    slot.push_back({token, std::move(callBack)});
    return token;
}

bool GlobalRedPacketManager::RemoveMessageEvent(MessageToken token) {
    for (auto& [type, slot] : messagesEventDic_) {
        auto it = std::find_if(slot.begin(), slot.end(),
                               [token](const StandingHandler& h) { return h.token == token; });
        if (it != slot.end()) {
            slot.erase(it);
            return true;
        }
    }
    return false;
}

void GlobalRedPacketManager::RemoveMessageEvent(const std::string& msgType) {
    auto it = messagesEventDic_.find(msgType);
    if (it == messagesEventDic_.end()) {
        engine::Log::Error(engine::Str("找不到key ", msgType));
        return;
    }
    it->second.clear();
}

// ---- Withdrawable tiers ----

void GlobalRedPacketManager::RefreshCanCashList() {
    GCInitModel& tables = GCInitModel::gcInitModel();
    std::vector<NewCash1Template>& page = tables.GetCashPage();
    if (page.empty()) return;
    canCashList.clear();
    DTenSignCanCash = false;
    std::string strategy = CGBase::UserStrategy();
    const GCNewLogin* login = gcNewLogin.get();
    for (size_t i = 0; i < page.size() && login; ++i) {
        const NewCash1Template& tier = page[i];
        if (login->currentMoney < tier.cashAmount) continue;
        bool keep = false;
        if (strategy == GCRegister::C_USER) {
            keep = login->checkClockCashIdList(tier.GetId());
        } else if (strategy == GCRegister::NEW_USER) {
            if (!login->checkCashIdList(tier.GetId())) {
                keep = tier.cashType == 2
                           ? tier.needClock > 0 && login->cumulateClock >= tier.needClock
                           : login->totalPassCount >= tier.needClock;
            }
        } else if (strategy == GCRegister::D_USER) {
            keep = tier.isShowInWithdrawWindow() && login->checkClockCashIdList(tier.GetId());
        }
        if (keep) canCashList.push_back(int(i));
    }
    if (strategy == GCRegister::C_USER) {
        canCashTips.clear();
        if (!canCashList.empty()) {
            canCashTips = "可立即提现";
        } else if (login) {
            for (const NewCash1Template& tier : page) {
                if (login->checkCashIdList(tier.GetId())) continue;
                if (tier.conditionType0 == 4)
                    canCashTips = "<color=#F09C2E>明日</color>登录，立即提现";
                else if (tier.conditionType0 == 2)
                    canCashTips =
                        engine::Format(RedPacketGlobalConfig::CashDaKaTips02, tier.conditionValue0,
                                       tier.conditionValue0 - login->cumulateClock);
                break;
            }
        }
        canCashTipsEvent.BroadCastEvent(canCashTips);
    } else if (strategy == GCRegister::D_USER) {
        const NewCash1Template* ten = tables.GetDTenSignCashTemplate();
        if (ten && login && login->checkClockCashIdList(ten->GetId())) {
            DTenSignCanCash = true;
            engine::Log::Info("10天签到未提现");
        }
        if (login) login->RefreshRed4SignRedPoint();
        canCashTipsEvent.BroadCastEvent(std::string());
    }
    engine::Log::Info(engine::Str("刷新可提现列表", int64_t(canCashList.size())));
}

void GlobalRedPacketManager::DataTracking(const std::string& position,
                                          const std::map<std::string, std::string>* parameters) {
    std::map<std::string, std::string> filled;
    if (!parameters) {
        filled["PlayerMoney"] = engine::Format("{0:F2}", CGBase::GetPlayerMoney());
        filled["PlayerStrategy"] = CGBase::UserStrategy();
        if (RedPacketGlobalConfig::HaveGold())
            filled["PlayerGold"] = std::to_string(CGBase::GetPlayerGold());
        parameters = &filled;
    }
    if (trackEventHook)
        trackEventHook(position, *parameters);
    else
        engine::Log::Info(engine::Str("红包事件:", position));
}

}  // namespace vumo::cashRedPacket
