/*
 * Flies copies of a template icon from a start element to a target and runs an end action when the
 * stream is over. AddMoney, AddGold and Move put start, target and action into shared fields;
 * GoldMove then hands them to a routine, so the fields must be set before it is called. The
 * routine launches icons one at a time, and each icon's path tween calls Arrive on completion. The
 * end action follows the routine's own clock, not a count of landed icons.
 */
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"

#include <random>

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2GoldTopPlane.h"
#include "cashRedPacket/ui/RedPacketSoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIService.h"
#include "framework/util/BezierUtils.h"

namespace vumo::cashRedPacket {

namespace {

int RandomInt(int low, int high) {
    return engine::Random::Range(low, high);
}

// The curve bends through a point near the middle of the screen, shifted sideways by a
// random number of these units.
constexpr float kControlUnit = 100;

engine::Vec3 ControlPoint() {
    engine::Vec2 screen{720, 1280};
    if (engine::UIService* ui = engine::UIService::Find()) screen = ui->screenSize();
    // Drawn anew for each icon, so one stream spreads over several curves. On a 720 by 1280 screen
    // a draw of -2 gives x = 360 - 200 = 160 and y = 640.
    return {screen.x / 2 + float(RandomInt(-2, 1)) * kControlUnit, screen.y / 2, 0};
}

GCNewLogin* LoginRecord() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    return manager ? manager->gcNewLogin.get() : nullptr;
}

// Sets the balance to the value it already has; the call is made for the broadcast, not to change
// the amount.
void BroadcastMoney() {
    if (GCNewLogin* login = LoginRecord()) login->SetCurrentMoney(login->currentMoney, true);
}

void BroadcastGold() {
    if (GCNewLogin* login = LoginRecord()) login->SetCurrentGold(login->currentGold, true);
}

// The caller's action runs first, so any change it makes to the balance is in the figure that is
// broadcast. An empty action is skipped.
std::function<void()> Then(std::function<void()> first, void (*broadcast)()) {
    return [first = std::move(first), broadcast] {
        if (first) first();
        broadcast();
    };
}

}  // namespace

RedPacketRedMoveManager* RedPacketRedMoveManager::Instance() {
    if (RedPacketRedMoveManager* held = instance_.Get(); held && !held->IsDestroying()) return held;
    engine::GameObject* root = engine::Layout::Instantiate("RedPacketRedMoveManager");
    RedPacketRedMoveManager* manager =
        root ? root->GetComponent<RedPacketRedMoveManager>() : nullptr;
    // A manager added here has no templates, so its flights launch no icons but still run their
    // end actions.
    if (!manager) {
        engine::Log::Error(
            "RedPacketRedMoveManager: the layout RedPacketRedMoveManager is missing");
        if (!root) root = engine::GameObject::Create("RedPacketRedMoveManager");
        manager = root->AddComponent<RedPacketRedMoveManager>();
    }
    engine::DontDestroyOnLoad(root);
    instance_.Publish(manager);
    return manager;
}

void RedPacketRedMoveManager::Reflect(engine::FieldVisitor& v) {
    v.Field("redPacket", redPacket);
    v.Field("FuLi", FuLi);
    v.Field("Gold", Gold);
}

void RedPacketRedMoveManager::Awake() {
    for (engine::Ref<engine::GameObject>* icon : {&redPacket, &FuLi, &Gold})
        if (engine::GameObject* go = icon->Get()) go->SetActive(false);
}

void RedPacketRedMoveManager::OnDestroy() {
    instance_.Withdraw(this);
}

// The flight's own start wins over the standing one; the result is null when neither gives an
// element.
engine::RectTransform* RedPacketRedMoveManager::GetStartPos() const {
    if (engine::RectTransform* own = startPos.Get()) return own;
    return startPos2.Get();
}

void RedPacketRedMoveManager::SetRedPacketStartTransform(engine::RectTransform* start) {
    startPos2 = engine::Handle<engine::RectTransform>(start);
}

void RedPacketRedMoveManager::AddMoney(std::function<void()> endAction) {
    Red2CashTopPlane* bar = Red2CashTopPlane::Newest();
    // With no bar to fly to, the action and the broadcast run at once, in the same order as after
    // a flight.
    if (!bar) {
        if (endAction) endAction();
        BroadcastMoney();
        return;
    }
    endPos = engine::Handle<engine::RectTransform>(&bar->GetRedMoveEndTransform());
    // Makes the stream leave from startPos2 instead of a start left behind by an earlier Move.
    startPos.Reset();
    endAcion = Then(std::move(endAction), &BroadcastMoney);
    GoldMove(RedPacketMoveType::RedPacket);
}

void RedPacketRedMoveManager::AddGold(std::function<void()> endAction) {
    Red2GoldTopPlane* bar = Red2GoldTopPlane::Newest();
    if (!bar) {
        if (endAction) endAction();
        BroadcastGold();
        return;
    }
    endPos = engine::Handle<engine::RectTransform>(&bar->GetRedMoveEndTransform());
    startPos.Reset();
    endAcion = Then(std::move(endAction), &BroadcastGold);
    GoldMove(RedPacketMoveType::Gold);
}

void RedPacketRedMoveManager::Move(engine::RectTransform* start, engine::RectTransform* end,
                                   std::function<void()> endAction, RedPacketMoveType type) {
    // Unlike AddMoney and AddGold, Move adds no balance broadcast to the action.
    startPos = engine::Handle<engine::RectTransform>(start);
    endPos = engine::Handle<engine::RectTransform>(end);
    endAcion = std::move(endAction);
    GoldMove(type);
}

void RedPacketRedMoveManager::GoldMove(RedPacketMoveType type) {
    // The start is resolved now, so an earlier flight's Arrive can clear startPos without
    // disturbing this one.
    engine::RectTransform* start = GetStartPos();
    StartRoutine(
        GoldMoveHandler(type, engine::Handle<engine::RectTransform>(start), endPos, endAcion),
        "RedPacketRedMoveManager.GoldMoveHandler");
}

engine::GameObject* RedPacketRedMoveManager::TemplateOf(RedPacketMoveType type) const {
    switch (type) {
        case RedPacketMoveType::RedPacket:
            return redPacket.Get();
        case RedPacketMoveType::FuLi:
            return FuLi.Get();
        case RedPacketMoveType::Gold:
            return Gold.Get();
    }
    return nullptr;
}

engine::Routine RedPacketRedMoveManager::GoldMoveHandler(
    RedPacketMoveType type, engine::Handle<engine::RectTransform> start,
    engine::Handle<engine::RectTransform> end, std::function<void()> endAction) {
    int icons = RandomInt(kMinIcons, kMaxIcons);
    for (int i = 0; i < icons; ++i) {
        co_await engine::WaitSeconds{kLaunchInterval};
        engine::GameObject* iconTemplate = TemplateOf(type);
        // Checked before every launch, since the elements can disappear during the waits. Leaving
        // the loop still leads to the last wait and the end action.
        if (!start || !end || !iconTemplate) break;
        Launch(*iconTemplate, *start.Get(), end);
    }
    // Gives the last icon time to land. Five icons take 5 x 0.1 + 1.5 = 2 seconds from start to
    // end action.
    co_await engine::WaitSeconds{kFlightSeconds};
    if (endAction) endAction();
}

void RedPacketRedMoveManager::Launch(engine::GameObject& iconTemplate, engine::RectTransform& start,
                                     const engine::Handle<engine::RectTransform>& end) {
    engine::GameObject* icon = engine::Layout::Clone(iconTemplate, &start.gameObject());
    if (!icon) return;
    engine::RectTransform& t = icon->transform();
    t.SetLocalPosition({0, 0, 0});
    t.localEulerZ = 0;
    // The template was hidden in Awake, so the copy has to be switched on.
    icon->SetActive(true);
    t.SetPosition(start.position());
    // Runs as long as the flight, so the icon reaches half scale as it lands.
    engine::DoScale(t, 0.5f, kFlightSeconds);
    // The curve is sampled once, at launch, so a target that moves afterwards is not followed. The
    // bend comes from the sample points, as the tween joins them with straight lines.
    std::vector<engine::Vec3> path = ZKFramework::BezierUtils::GetBeizerList(
        t.position(), ControlPoint(), end->position(), kPathPoints);
    // The tween can outlast the manager or the icon, so the callback holds handles; without a
    // manager the landing is skipped.
    engine::Handle<RedPacketRedMoveManager> self(this);
    engine::Handle<engine::GameObject> flying(icon);
    engine::DoPath(t, std::move(path), kFlightSeconds, engine::PathType::Linear)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, flying, end] {
            if (RedPacketRedMoveManager* manager = self.Get()) manager->Arrive(flying.Get(), end);
        });
}

void RedPacketRedMoveManager::Arrive(engine::GameObject* icon,
                                     const engine::Handle<engine::RectTransform>& end) {
    // A pulse returns to the scale it started from, so starting one on a half-enlarged target
    // would leave it too big. Two loops of 0.025 seconds go to 1.1 and back in 0.05.
    if (engine::RectTransform* target = end.Get(); target && !scale.IsActive()) {
        scale = engine::DoScale(*target, kPulseScale, kPulseSeconds)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::Linear);
    }
    engine::Destroy(icon);
    // A later GoldMove called on its own then falls back to startPos2.
    startPos.Reset();
    // Runs for each landing icon, so a flight of seven plays the sound and tells the listener
    // seven times.
    RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::getDiamondReward, 1);
    if (RedPacketListener* listener = RedPacketGlobalConfig::GetRedPacketListener())
        listener->OnPlaySound(RedPacketSoundEnum::GetRedPacket);
}

}  // namespace vumo::cashRedPacket
