/*
 * Counts level starts while the bubble is hidden, shows it at a random anchor once the configured
 * count is reached, and moves it every frame until HideBubble. Init must run first, since the
 * bounds that Update tests come from it. startMove ties the parts together: it stops the counting
 * and lets the movement run.
 */
#include "game/ADBubbleManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/ui/UiHelpers.h"
#include "game/ADBubble.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

void ADBubbleManager::Reflect(engine::FieldVisitor& v) {
    v.Field("rect", rect);
    v.Field("poss", poss);
    v.Field("adBubble", adBubble);
    v.Field("speed", speed);
}

void ADBubbleManager::Awake() {
    instance_.Publish(this);
}

void ADBubbleManager::OnDestroy() {
    instance_.Withdraw(this);
}

ADBubble* ADBubbleManager::Bubble() const {
    return adBubble.Get();
}

engine::Vec2 ADBubbleManager::AnchorPos(size_t i) const {
    engine::GameObject* anchor = poss[i];
    return anchor ? anchor->transform().anchoredPosition : engine::Vec2{};
}

void ADBubbleManager::Init() {
    // Each anchor gives one coordinate only, so poss must hold four entries in the order left,
    // bottom, right, top. An unset anchor counts as 0.
    xmin = AnchorPos(0).x;
    ymin = AnchorPos(1).y;
    xmax = AnchorPos(2).x;
    ymax = AnchorPos(3).y;
    ChangeState();
}

void ADBubbleManager::ShowBubble() {
    if (startMove) return;
    ++times;
    const auto& config =
        VumoGames::Config::GameConfigHelper::GetConfig<VumoGames::Config::GameConfig>();
    // With cpLevelAdBubble at 3, the first two starts after a HideBubble return here and the third
    // shows the bubble.
    if (times < config.cpLevelAdBubble) return;
    ADBubble* bubble = Bubble();
    if (!bubble) return;
    bubble->transform().anchoredPosition = GetRandomPos();
    bubble->Init(AdBubbleType::lives);
    bubble->gameObject().SetActive(true);
    startMove = true;
}

void ADBubbleManager::HideBubble() {
    times = 0;
    startMove = false;
    ui::SetActive(adBubble, false);
}

engine::Vec2 ADBubbleManager::GetRandomPos() {
    if (poss.empty()) return {};
    return AnchorPos(engine::Random::Index(poss.size()));
}

void ADBubbleManager::ChangeState() {
    float x = float(engine::Random::Range(1, 9)), y = float(engine::Random::Range(-10, -2));
    if (!(engine::Random::Value01() > 0.5)) x = -x;
    if (!(engine::Random::Value01() > 0.5)) y = -y;
    dir = {x, y, 0};
}

bool ADBubbleManager::CheckPos(float x, float y, float) const {
    // A point exactly on a bound still counts as inside.
    return x < xmin || x > xmax || y < ymin || y > ymax;
}

void ADBubbleManager::Update() {
    if (!startMove) return;
    ADBubble* bubble = Bubble();
    if (!bubble) return;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length <= 0) {
        ChangeState();
        return;
    }
    // Dividing by the length makes the speed independent of the direction drawn. With dir (3, 4),
    // speed 100 and a frame of 0.02 s, step is 4 and the move (12, 16), 20 units long.
    const float step = speed * engine::Time::deltaTime() * 10 / length;
    displacement = {dir.x * step, dir.y * step, 0};
    engine::Vec2& pos = bubble->transform().anchoredPosition;
    nexPos = {pos.x + displacement.x, pos.y + displacement.y, 0};
    if (CheckPos(nexPos.x, nexPos.y, 0)) {
        // The bubble stays put for this frame and tries a new random direction on the next, so it
        // does not leave the bounds.
        ChangeState();
        return;
    }
    pos = {nexPos.x, nexPos.y};
}
