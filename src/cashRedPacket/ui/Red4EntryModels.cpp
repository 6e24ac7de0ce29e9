/*
 * Drives the entry buttons of the main screen on top of a shared model base. The overrides read
 * the configuration and the login to decide whether a button shows, and open a window or show a
 * tip on a tap. The daily red packet takes a longer path: an advert, a request on its close, and a
 * reply that updates the login and shows the reward. The 100 draw also listens to a countdown
 * event and to window closings, to play an animation after its lock ends. Callbacks that may
 * outlast their model hold a handle and check it before use.
 */
#include "cashRedPacket/ui/Red4EntryModels.h"

#include <cmath>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

namespace {
const RedPacketConfig& Config() {
    return RedPacketGlobalConfig::redPacketConfig();
}
}  // namespace

// ---- Red4CashTipsItem ----

void Red4CashTipsItem::Reflect(engine::FieldVisitor& v) {
    v.Field("mainImg", mainImg);
    v.Field("clickBtn", clickBtn);
    v.Field("red3GuideHand", red3GuideHand);
}

void Red4CashTipsItem::Awake() {
    if (engine::Button* button = clickBtn.Get())
        button->onClick.AddListener([] { uiframework::Windows::Open("Red2WithdrawWindow"); });
}

void Red4CashTipsItem::SetImg(const std::string& sprite) {
    if (engine::Image* image = mainImg.Get()) image->sprite = sprite;
}

void Red4CashTipsItem::SetGuideHandState(bool shown) {
    SetActive(red3GuideHand, shown);
}

// ---- Red4SignModel ----

bool Red4SignModel::IsOpen() {
    return Config().red4_isOpenSign;
}

void Red4SignModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    GCNewLogin* login = Login();
    engine::GameObject* button = mainBtn.Object();
    // Before a successful login the button stays as the base refresh left it.
    if (!button || !isLoginSuccess) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // One open item is enough to keep the button. With both signs done, cumulateSignCount at 10
    // and sevenDaySignCount at 7, it hides unless canUseTenSignTurntable or DTenSignCanCash is
    // set; a cumulateSignCount of 9 shows it whatever the rest says. Without a login it hides.
    const bool pending =
        login && (!login->tenDaysHadSign || login->cumulateSignCount < 10 ||
                  login->canUseTenSignTurntable || !login->sevenDaysHadSign ||
                  login->sevenDaySignCount < 7 || (manager && manager->DTenSignCanCash));
    button->SetActive(pending);
}

void Red4SignModel::MainBtnClickAction() {
    uiframework::Windows::Open("Red4SignWindow");
}

// ---- Red4FuLiModel ----

bool Red4FuLiModel::isOpen() const {
    // The money test is strict: with a limit of 10, a total of 9.99 keeps the entry open and 10
    // closes it.
    return Config().red4_isOpenFuLi && CGBase::GetPlayerTotalMoney() < Config().taskOpenCashLimit;
}

void Red4FuLiModel::MainBtnClickAction() {
    uiframework::Windows::Open("Red4FuLiWindow");
}

// ---- Red4TaskModel ----

bool Red4TaskModel::isOpen() const {
    return Config().isOpenTask;
}

void Red4TaskModel::MainBtnClickAction() {
    RedPacketGlobalConfig::OpenTaskWindow();
}

void Red4TaskModel::AwakeAction() {
    // The last model to awake replaces an earlier one here. The hook below gets a static function,
    // which stays callable after this model is gone.
    newest_ = engine::Handle<Red4TaskModel>(this);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
        manager && CGBase::UserStrategy() == GCRegister::D_USER)
        manager->hooks.isTaskIconOpen = &Red4TaskModel::IsShown;
    RedPacketModel::AwakeAction();
}

bool Red4TaskModel::IsShown() {
    // A destroyed model resolves to null, which makes the answer false instead of touching a dead
    // button.
    Red4TaskModel* model = newest_.Get();
    engine::GameObject* button = model ? model->mainBtn.Object() : nullptr;
    return button && model->isLoginSuccess && button->activeInHierarchy();
}

// ---- Red4FiveRedModel ----

void Red4FiveRedModel::Reflect(engine::FieldVisitor& v) {
    RedPacketModel::Reflect(v);
    v.Field("remainCount", remainCount);
}

bool Red4FiveRedModel::isOpen() const {
    return Config().red4_isOpenDailyRed;
}

void Red4FiveRedModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    RefreshRemainCount();
}

void Red4FiveRedModel::RefreshRemainCount() {
    GCNewLogin* login = Login();
    // Reads 0 while there is no login.
    SetText(remainCount, engine::Str("剩余", login ? login->surplusDailyRedCount : 0, "次"));
}

void Red4FiveRedModel::MainBtnClickAction() {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking("Red4FiveRedPlaneClick");
    GCNewLogin* login = Login();
    // A missing login is handled like a used-up day, so no advert starts for a reward that
    // couldn't be booked.
    if (!login || login->surplusDailyRedCount <= 0) {
        RedPacketGlobalConfig::ShowTips("今日已领完，请明日再来");
        return;
    }
    // The flag is set from the advert's close until the reply or an error, so a tap in between
    // starts no further advert.
    if (isRequsetMsg) return;
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red4FiveRedModel> self(this);
    listener->onCloseListener = [self](const std::string&, double) {
        Red4FiveRedModel* model = self.Get();
        // Checked again because the flag isn't yet set while an advert plays. If two were started,
        // the first to close sends the request and the other does nothing while that one is
        // pending.
        if (!model || model->isRequsetMsg) return;
        model->isRequsetMsg = true;
        std::make_shared<CGRed2GetTaskReward>(6, 0)
            ->SendMessage(5000)
            .OnReply([self](GCRed2GetTaskReward& reply) {
                if (Red4FiveRedModel* m = self.Get()) m->ReceiveMsg(reply);
            })
            .OnError([self] {
                if (Red4FiveRedModel* m = self.Get()) m->isRequsetMsg = false;
            });
    };
    RedPacketGlobalConfig::ShowRewardAD("Red4FiveRedOpenClick", std::move(listener), true);
}

void Red4FiveRedModel::ReceiveMsg(GCRed2GetTaskReward& reply) {
    // Cleared before the checks below, so that a reply of another type or a missing login can't
    // leave the button blocked.
    isRequsetMsg = false;
    if (reply.type != 6) return;
    GCNewLogin* login = Login();
    if (!login) return;
    // A negative count leaves the stored one alone; 0 is a real value and ends the packets for the
    // day.
    if (reply.surplusDailyRedCount >= 0) login->surplusDailyRedCount = reply.surplusDailyRedCount;
    login->SetCurrentMoney(reply.currentMoney, false);
    const double reward = reply.GetRewardNum();
    // A reply without a reward still updates the balance and the count, but opens no reward
    // display.
    if (reward > 0)
        GlobalRedPacketManager::ShowGetRedPacketReward(reward, reply.bonusType,
                                                       DoubleRewardType::None, 0, nullptr, false);
    RefreshRemainCount();
}

// ---- Red4100Model ----

void Red4100Model::Reflect(engine::FieldVisitor& v) {
    RedPacketModel::Reflect(v);
    v.Field("UnLockSprite", UnLockSprite);
    v.Field("lockSprite", lockSprite);
    v.Field("lockTips", lockTips);
    v.Field("unlockMaskObj", unlockMaskObj);
    v.Field("unlockIcon", unlockIcon);
}

bool Red4100Model::isOpen() const {
    return RedPacketGlobalConfig::Red3100WindowIsOpen();
}

void Red4100Model::AwakeAction() {
    SetActive(unlockMaskObj, false);
    countConnection_ =
        GlobalRedPacketManager::countEvent.Subscribe(this, &Red4100Model::RefreshTime);
    RedPacketModel::AwakeAction();
}

void Red4100Model::DestroyAction() {
    RedPacketModel::DestroyAction();
    countConnection_.Release();
    // The registered action points at this object, so it has to be removed before the model goes
    // away.
    if (auto* windows = uiframework::GameUIManager::Peek(); windows && isAddCloseAction)
        windows->RemoveCloseAction(this, &Red4100Model::ShowUnlockAnim);
}

void Red4100Model::RefreshTime(const CountData& timer) {
    // countEvent also carries other timers, such as the welfare ones, which must not trigger a
    // refresh here.
    if (timer.countType == CountType::Get100Plane) RefreshMainBtnState();
}

// unlockAnimState starts at -1, goes to 0 on a locked refresh, to 1 on the first unlocked refresh
// after that, and to 2 when ShowUnlockAnim takes over. A model that has been unlocked from the
// start stays at -1 and so plays no animation. A new lock brings it back to 0.
void Red4100Model::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    SetActive(lockTips, false);
    if (!isOpen()) return;
    engine::GameObject* button = mainBtn.Object();
    // Hidden first; the branches below turn it on again once its picture is set.
    if (button) button->SetActive(false);
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!RedPacketGlobalConfig::Red3100WindowIsLock()) {
        if (unlockAnimState == 0) unlockAnimState = 1;
        GCNewLogin* login = Login();
        // Unlocked but with no draw time left, or without a login, the entry closes as a whole.
        // The state has already advanced by then, so the unlock isn't forgotten.
        if (!login || login->singleBDrawRemainTime < 1) {
            CloseModel();
            return;
        }
        if (image) image->sprite = lockSprite;
        if (button) button->SetActive(true);
        return;
    }
    if (image) image->sprite = UnLockSprite;
    const int level =
        GCRegister::Instance ? GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel : 0;
    SetText(lockTips, engine::Format(RedPacketGlobalConfig::Red3100PlaneLockTips, level));
    SetActive(lockTips, true);
    if (button) button->SetActive(true);
    unlockAnimState = 0;
    // A locked refresh can run many times, and the flag keeps it to one registration. It is set
    // just when a manager was there to take the action, so otherwise the next locked refresh tries
    // again.
    if (!isAddCloseAction) {
        if (auto* windows = uiframework::GameUIManager::GetInstance()) {
            windows->AddCloseAction(this, &Red4100Model::ShowUnlockAnim);
            isAddCloseAction = true;
        }
    }
}

void Red4100Model::ShowUnlockAnim() {
    // Runs on window closings. State 1 is kept until a closing at which IsBackTopWindow holds, so
    // the animation waits instead of being used up early.
    if (unlockAnimState != 1 || !RedPacketUtils::IsBackTopWindow()) return;
    // Advanced before anything else, so a further closing can't start a second run. Dropping the
    // close action and its flag lets the next locked refresh register it again.
    unlockAnimState = 2;
    if (auto* windows = uiframework::GameUIManager::Peek())
        windows->RemoveCloseAction(this, &Red4100Model::ShowUnlockAnim);
    isAddCloseAction = false;
    SetActive(unlockMaskObj, true);
    engine::Image* icon = unlockIcon.Get();
    engine::GameObject* button = mainBtn.Object();
    // With no icon or button there is nothing to animate, and the mask must not stay over the
    // screen.
    if (!icon || !button) {
        SetActive(unlockMaskObj, false);
        return;
    }
    // The model may be destroyed while the tweens run, so each stage resolves the handle again.
    engine::Handle<Red4100Model> self(this);
    unlockAnim = RedPacketUtils::AddShakeAnim(icon->gameObject().transform(), 1);
    // When the shake ends, the icon moves onto the entry button, scales to 1 and fades to half,
    // all three side by side for one second. The end of the fade takes the mask down.
    unlockAnim.OnComplete([self] {
        Red4100Model* model = self.Get();
        engine::Image* shaken = model ? model->unlockIcon.Get() : nullptr;
        engine::GameObject* target = model ? model->mainBtn.Object() : nullptr;
        if (!shaken || !target) return;
        engine::RectTransform& t = shaken->gameObject().transform();
        engine::DoMove(t, target->transform().position(), 1);
        engine::DoScale(t, 1.f, 1);
        engine::DoFade(*shaken, 0.5f, 1).OnComplete([self] {
            if (Red4100Model* m = self.Get()) SetActive(m->unlockMaskObj, false);
        });
    });
}

void Red4100Model::MainBtnClickAction() {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking("100MainIconClick");
    if (!RedPacketGlobalConfig::Red3100WindowIsLock()) {
        uiframework::Windows::Open("Red3Get100Window");
        return;
    }
    // The tip names level 0 while the register doesn't exist yet.
    const int level =
        GCRegister::Instance ? GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel : 0;
    RedPacketGlobalConfig::ShowTips(
        engine::Format(RedPacketGlobalConfig::Red3100PlaneLockTips, level));
}

// ---- Red4CashTipsModel ----

void Red4CashTipsModel::Reflect(engine::FieldVisitor& v) {
    RedPacketModel::Reflect(v);
    v.Field("cash1Img", cash1Img);
    v.Field("cash2Img", cash2Img);
    v.Field("cash3Img", cash3Img);
    v.Field("itemList", itemList);
}

void Red4CashTipsModel::AwakeAction() {
    // The first item found under the list is the one used; further ones are ignored.
    if (engine::GameObject* list = itemList.Get())
        if (auto items = list->GetComponentsInChildren<Red4CashTipsItem>(true); !items.empty())
            cashTipsItems = engine::Handle<Red4CashTipsItem>(items.front());
    // Gives the item a picture before any tier is known.
    if (Red4CashTipsItem* item = cashTipsItems.Get()) item->SetImg(cash3Img);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        tipsConnection_ =
            manager->canCashTipsEvent.Subscribe(this, &Red4CashTipsModel::RefreshItem);
    RedPacketModel::AwakeAction();
}

void Red4CashTipsModel::DestroyAction() {
    RedPacketModel::DestroyAction();
    tipsConnection_.Release();
}

void Red4CashTipsModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    // Lets RefreshItem work from now on. The event subscribed in AwakeAction can arrive before
    // this, and is ignored until then.
    isInit = true;
    RefreshItem({});
}

void Red4CashTipsModel::MainBtnClickAction() {
    uiframework::Windows::Open("Red2WithdrawWindow");
}

void Red4CashTipsModel::RefreshItem(const std::string&) {
    Red4CashTipsItem* item = cashTipsItems.Get();
    if (!isInit || !item) return;
    // Hidden up front, so that unloaded data or a list without a matching tier leaves no stale
    // picture showing.
    item->gameObject().SetActive(false);
    if (!GCInitModel::isLoadSuccess()) return;
    GCNewLogin* login = Login();
    // Amounts are doubles, so they are matched with a tolerance: 0.305 counts as 0.3, while 0.32
    // matches no picture.
    auto near = [](double a, double b) { return std::abs(a - b) <= 0.01; };
    // The row order matters. With open tiers 1.0, 0.5, 0.3 the item first gets cash3Img, then
    // cash2Img, and the loop ends before 0.3. Used-up tiers and amounts without a picture are
    // passed over.
    for (const NewCash1Template& tier : GCInitModel::gcInitModel().DUserCashPage()) {
        if (tier.surplusCount <= 0) continue;
        const std::string* sprite = near(tier.cashAmount, 0.3)   ? &cash1Img
                                    : near(tier.cashAmount, 0.5) ? &cash2Img
                                    : near(tier.cashAmount, 1.0) ? &cash3Img
                                                                 : nullptr;
        if (!sprite) continue;
        item->gameObject().SetActive(true);
        item->SetImg(*sprite);
        item->SetGuideHandState(login && login->checkClockCashIdList(tier.id));
        // A 1-yuan tier gives way to a later 0.3 or 0.5 one.
        if (sprite != &cash3Img) return;
    }
}

}  // namespace vumo::cashRedPacket
