/*
 * Runs the rain button and the falling packets. A tap on the button after the countdown starts two
 * things side by side: CreateRedRain, whose packets Update creates and moves, and a CGRedRain
 * request, whose reply is kept in the static GCRedRain::gcRedRain. The rain's end and the reply
 * may come in either order; each calls ShowRewardWhenReady, and the later one opens the reward.
 * Packets move between redRainList while falling and pool_ while hidden, so later rains reuse
 * them.
 */
#include "cashRedPacket/ui/Red2RedRainPlane.h"

#include "cashRedPacket/core/BubbleRainMessages.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/ButtonShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetInteractable;

namespace {

GlobalRedPacketManager* Manager() {
    return GlobalRedPacketManager::Instance();
}

// Caps the packets falling at once and sizes the pool. Pairs come at least 0.1 s apart for about 3
// s, so a rain makes some 31 pairs, or 62 packets, and stays below the cap.
constexpr size_t kMostPackets = 96;

}  // namespace

void Red2RedRainPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("mainButton", mainButton);
    v.Field("redPacketClone", redPacketClone);
    v.Field("redRainParent", redRainParent);
    v.Field("buttonTips", buttonTips);
    v.Field("allParent", allParent);
    v.Field("rotateAngle", rotateAngle);
    v.Field("rotateDuration", rotateDuration);
}

void Red2RedRainPlane::Awake() {
    redRainList.reserve(kMostPackets);
    pool_.reserve(kMostPackets);
    vumo::uiframework::OnClick(mainButton, this, &Red2RedRainPlane::OnRedBtnClick);
    if (engine::GameObject* clone = redPacketClone.Get()) clone->SetActive(false);
    CheckShowState();
    subscriptions_.push_back(
        GCNewLogin::totalPassCountChange.Subscribe(this, &Red2RedRainPlane::CheckShowState));
    subscriptions_.push_back(
        GlobalRedPacketManager::countEvent.Subscribe(this, &Red2RedRainPlane::RefreshButtonTips));
    if (engine::Button* button = mainButton.Get())
        redRainBtnShake = MakeButtonShake(button->transform(), rotateAngle, rotateDuration);
}

void Red2RedRainPlane::Start() {
    GlobalRedPacketManager* manager = Manager();
    if (!manager) return;
    manager->InitRedRainData();
    // RefreshButtonTips takes just the countType from its argument and reads the countdown from
    // the manager, so an otherwise empty CountData is enough.
    CountData rain;
    rain.countType = CountType::RedRain;
    RefreshButtonTips(rain);
}

void Red2RedRainPlane::OnDestroy() {
    subscriptions_.clear();
    redRainBtnShake.Kill();
}

void Red2RedRainPlane::CheckShowState() {
    GlobalRedPacketManager* manager = Manager();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    // The button shows while the player has passed something and holds less than maxPlayerMoney;
    // reaching that sum exactly hides it, as does missing login data.
    bool show = RedPacketGlobalConfig::isOpenRedRain() && login && login->totalPassCount != 0 &&
                CGBase::GetPlayerTotalMoney() < RedPacketGlobalConfig::maxPlayerMoney;
    vumo::uiframework::SetActive(allParent, show);
}

void Red2RedRainPlane::RefreshButtonTips(const CountData& countData) {
    if (countData.countType != CountType::RedRain) return;
    GlobalRedPacketManager* manager = Manager();
    const CountData* rain = manager ? manager->redRainCountData.get() : nullptr;
    if (!rain) return;
    if (rain->isCountOver) {
        vumo::uiframework::SetText(buttonTips, "点击领取");
        redRainBtnShake.Play();
        return;
    }
    vumo::uiframework::SetText(buttonTips, rain->countStr);
    redRainBtnShake.Pause();
    // Pausing can stop the shake halfway, so the button is turned upright by hand.
    if (engine::Button* button = mainButton.Get()) button->transform().localEulerZ = 0;
}

void Red2RedRainPlane::OnRedBtnClick() {
    SetInteractable(mainButton, false);
    GlobalRedPacketManager* manager = Manager();
    if (manager) manager->DataTracking("OpenRedRainClick");
    const CountData* rain = manager ? manager->redRainCountData.get() : nullptr;
    // No countdown data, a running countdown or a rain still falling all end here. The button
    // becomes usable again unless a rain is on.
    if (!rain || !rain->isCountOver || isRaining()) {
        if (!isRaining()) vumo::uiframework::Windows::Open("RedRainCountWindow");
        SetInteractable(mainButton, !isRaining());
        return;
    }
    // Must run before the request, because it drops the previous reply from gcRedRain, where the
    // new one will be stored.
    CreateRedRain();
    isRequest = true;
    engine::Handle<Red2RedRainPlane> self(this);
    std::make_shared<CGRedRain>()
        ->SendMessage(5000)
        .OnReply([self](GCRedRain& reply) {
            GCRedRain::gcRedRain = std::make_shared<GCRedRain>(reply);
            // What the server paid is booked whether or not the plane is still there.
            if (GlobalRedPacketManager* manager = Manager(); manager && manager->gcNewLogin) {
                manager->gcNewLogin->SetCurrentMoney(reply.currentMoney, true);
                manager->gcNewLogin->rainWaitTime = reply.rainWaitTime;
                manager->InitRedRainData();
            }
            if (Red2RedRainPlane* plane = self.Get()) plane->OnReceiveRedRain(reply);
        })
        .OnError([self] {
            if (Red2RedRainPlane* plane = self.Get()) {
                // gcRedRain is still empty after an error, so this call merely frees the button
                // once the rain has ended.
                plane->isRequest = false;
                plane->ShowRewardWhenReady();
            }
        });
}

void Red2RedRainPlane::OnReceiveRedRain(const GCRedRain&) {
    isRequest = false;
    ShowRewardWhenReady();
}

void Red2RedRainPlane::CreateRedRain() {
    ClearRedRain();
    redRainList.clear();
    if (engine::GameObject* parent = redRainParent.Get())
        parent->transform().SetLocalPosition({0, 0, 0});
    GCRedRain::gcRedRain.reset();  // the last rain's reply is not this one's
    // Every packet this rain may need is made now, so the falling frames make none.
    while (pool_.size() < kMostPackets)
        if (engine::GameObject* packet = NewPacket())
            pool_.emplace_back(packet);
        else
            break;
    isStartCreateRedRain = true;
    isOverRedRainMove = false;
    isOpenRewardWindow = false;
    isRainOver = false;
    createTimeCount = 0;
    createIntervalCount = 0;
    createInterval = 0;
}

engine::GameObject* Red2RedRainPlane::NewPacket() {
    engine::GameObject* parent = redRainParent.Get();
    engine::GameObject* clone = redPacketClone.Get();
    if (!parent || !clone) return nullptr;
    engine::GameObject* packet = engine::Layout::Clone(*clone, parent);
    if (!packet) return nullptr;
    packet->SetActive(false);
    engine::Handle<Red2RedRainPlane> self(this);
    // The tap is bound once, when the packet is made, and stays with it in the pool, so reuse adds
    // no second handler.
    vumo::uiframework::OnClick(packet, [self] {
        if (Red2RedRainPlane* plane = self.Get()) plane->OpenRewardWindow();
    });
    return packet;
}

void Red2RedRainPlane::MakePacket(float xFrom, float xTo, engine::Vec2 screen) {
    if (redRainList.size() >= kMostPackets) return;
    engine::GameObject* packet = nullptr;
    // Handles whose object is gone are discarded on the way; a new packet is made if the pool runs
    // dry.
    while (!pool_.empty() && !packet) {
        packet = pool_.back().Get();
        pool_.pop_back();
    }
    if (!packet) packet = NewPacket();
    if (!packet) return;
    packet->SetActive(true);
    engine::RectTransform& t = packet->transform();
    const float s = engine::Random::Range(0.6f, 0.7f);
    t.localScale = {s, s, 1};
    const int r = engine::Random::Range(-100, 99);
    // Height varies with the scale: for a screen height of 1000, s = 0.65 and r = 40 the packet
    // starts at y = 1026.
    t.anchoredPosition = {engine::Random::Range(xFrom, xTo), screen.y + s * float(r)};
    redRainList.push_back(
        {engine::Handle<engine::GameObject>(packet), engine::Random::Range(533.3333f, 1600.f)});
}

void Red2RedRainPlane::Update() {
    engine::GameObject* parent = redRainParent.Get();
    if (!parent) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vec2 screen = parent->transform().size();
    if (isStartCreateRedRain) {
        // Ends creation for the following frames; a pair that is due in this frame is still made.
        if (createTimeCount > kRainSeconds) isStartCreateRedRain = false;
        if (createIntervalCount > createInterval) {
            createIntervalCount = 0;
            // One packet for each half, 100 units clear of the sides: a width of 1000 gives -400
            // to 0 and 0 to 400.
            MakePacket(-screen.x / 2 + 100, 0, screen);
            MakePacket(0, screen.x / 2 - 100, screen);
            createInterval = engine::Random::Range(0.1f, 0.25f);
        }
        createIntervalCount += dt;
        createTimeCount += dt;
    }
    // True before the first rain and after each one, so idle frames stop here and an empty list
    // does not count as a finished rain.
    if (isOverRedRainMove) return;
    for (RedRainItem& item : redRainList)
        if (engine::GameObject* packet = item.obj.Get())
            packet->transform().anchoredPosition.y -= item.speed * dt;
    if (isStartCreateRedRain) return;
    // No packet at all counts as a rain that is over.
    engine::GameObject* last = redRainList.empty() ? nullptr : redRainList.back().obj.Get();
    // The packet created last decides, although slower ones may be higher up; OpenRewardWindow
    // hides whatever is still falling.
    if (!last || last->transform().anchoredPosition.y < screen.y / 2) OpenRewardWindow();
}

void Red2RedRainPlane::OpenRewardWindow() {
    // Reached from Update and from a tapped packet; the first call ends the rain and later ones do
    // nothing.
    if (isOpenRewardWindow || isRainOver) return;
    isRainOver = true;
    isOverRedRainMove = true;
    ClearRedRain();
    ShowRewardWhenReady();
}

void Red2RedRainPlane::ShowRewardWhenReady() {
    // If the rain ends after 4 s and the reply comes after 5 s, the first call returns on
    // isRequest and the second opens the reward. The button stays disabled until then, which
    // prevents a second rain in between.
    if (!isRainOver || isRequest || isOpenRewardWindow) return;
    isOpenRewardWindow = true;
    SetInteractable(mainButton, true);
    // A failed request leaves no reply of this rain, and nothing is shown.
    if (std::shared_ptr<GCRedRain> reply = GCRedRain::gcRedRain)
        GlobalRedPacketManager::ShowGetRedPacketReward(reply->rainMoney, reply->bonusType,
                                                       DoubleRewardType::RedRain,
                                                       reply->nextMultipleRed, nullptr, false);
}

void Red2RedRainPlane::ClearRedRain() {
    // Goes backwards so that the first packet of this rain ends at the back of the pool, where
    // MakePacket takes the next one.
    for (auto it = redRainList.rbegin(); it != redRainList.rend(); ++it)
        if (engine::GameObject* packet = it->obj.Get()) {
            packet->SetActive(false);
            pool_.push_back(it->obj);
        }
    redRainList.clear();
    createTimeCount = 0;
    isStartCreateRedRain = false;
}

}  // namespace vumo::cashRedPacket
