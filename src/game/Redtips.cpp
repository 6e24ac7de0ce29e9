/*
 * Shows or hides an Online badge by Main's count of waiting rewards; Update leaves other kinds
 * untouched.
 */
#include "game/Redtips.h"

#include "engine/core/GameObject.h"
#include "game/Main.h"

namespace {
constexpr const char* kRedTipsNames[] = {"Wheel", "Online"};
}

void Redtips::Reflect(engine::FieldVisitor& v) {
    v.Field("Type", Type, kRedTipsNames);
    v.Field("target", target);
}

void Redtips::Update() {
    if (Type != RedTipsType::Online) return;
    engine::GameObject* badge = target.Get();
    if (!badge && gameObject().childCount() > 0) badge = gameObject().GetChild(0);
    if (!badge) return;
    Main* main = Main::instance();
    bool show = main && main->OnlineRewardCount > 0;
    // The check runs each frame, but SetActive is called just on a change.
    if (badge->activeSelf() != show) badge->SetActive(show);
}
