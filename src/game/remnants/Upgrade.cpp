/*
 * Shows one upgradable part at its saved grade and raises that grade as the player's level grows.
 * Awake adds the part to UpgradeManager, and Init loads the grade, draws it and subscribes to
 * Main's check and upgrade events. CheckUpgrade answers whether a level brings a higher grade;
 * DoUpgrade plays the effect, then stores and shows the new one. The name is the key to both the
 * saved grade and the sprite list, so it must be set before Init.
 */
#include "game/remnants/Upgrade.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "framework/gameui/EffectManager.h"
#include "game/Main.h"
#include "game/remnants/UpgradeManager.h"

namespace prefs = engine::PlayerPrefs;

void Upgrade::Reflect(engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("name", name);
}

std::string Upgrade::GradeKey(const std::string& name) {
    return engine::Str("Grade_", name);
}

void Upgrade::Awake() {
    if (UpgradeManager* manager = UpgradeManager::Instance()) manager->Add(this);
}

void Upgrade::OnDestroy() {
    Unsubscribe();
    if (UpgradeManager::IsInstantiated()) UpgradeManager::Instance()->Remove(this);
}

void Upgrade::Unsubscribe() {
    if (Main* main = main_.Get()) {
        main->UnsubscribeCheckUpgrade(checkId_);
        main->UnsubscribeUpgrade(upgradeId_);
    }
    // Forgetting Main and both ids makes a repeated call harmless; Init and OnDestroy both come
    // through here.
    main_.Reset();
    checkId_ = upgradeId_ = 0;
}

void Upgrade::Init() {
    gradeId = prefs::GetInt(GradeKey(name), 0);
    ShowSprite();
    // Init may run again (the manager re-reads its titles): one subscription each at a time.
    Unsubscribe();
    Main* main = Main::instance();
    if (!main) return;
    main_ = engine::Handle<Main>(main);
    engine::Handle<Upgrade> self(this);
    // The handle lets an event that arrives after the part is gone answer false.
    checkId_ = main->SubscribeCheckUpgrade([self](int level) {
        Upgrade* u = self.Get();
        return u && u->CheckUpgrade(level);
    });
    upgradeId_ = main->SubscribeUpgrade([self](int level) {
        if (Upgrade* u = self.Get()) u->DoUpgrade(level);
    });
}

bool Upgrade::CheckUpgrade(int level) const {
    UpgradeManager* manager = UpgradeManager::Instance();
    return manager && manager->FameIndex(level) > gradeId;
}

void Upgrade::DoUpgrade(int level) {
    UpgradeManager* manager = UpgradeManager::Instance();
    const auto* list = manager ? manager->SpritesOf(name) : nullptr;
    // Stops at the last sprite: with three of them, grade 2 is final. An empty list also ends
    // here, since 0 is not below -1.
    if (!list || !CheckUpgrade(level) || gradeId >= int(list->size()) - 1) return;
    engine::Image* shown = image.Get();
    // The steam puff comes from the effect pool when one is set up; else the part pops.
    if (EffectManager::IsInstantiated() && shown) {
        if (engine::GameObject* steam = EffectManager::Instance()->GetEffect("Effect_Steam")) {
            steam->transform().SetPosition(shown->transform().position());
            steam->SetActive(true);
        }
    } else if (shown) {
        engine::DoPunchScale(shown->transform(), {0.25f, 0.25f, 0}, 0.4f, 6);
    }
    // Can jump several grades at once: from grade 0, a fame index of 5 with three sprites gives 2.
    gradeId = std::min(manager->FameIndex(level), int(list->size()) - 1);
    prefs::SetInt(GradeKey(name), gradeId);
    ShowSprite();
}

void Upgrade::ShowSprite() {
    engine::Image* shown = image.Get();
    UpgradeManager* manager = UpgradeManager::Instance();
    const auto* list = manager ? manager->SpritesOf(name) : nullptr;
    if (!shown || !list || list->empty()) return;
    // A saved grade may exceed a list that has become shorter: 4 with three sprites shows index 2,
    // while gradeId itself stays 4.
    const size_t index = size_t(std::clamp(gradeId, 0, int(list->size()) - 1));
    shown->sprite = (*list)[index];
    // Follows the sprite change because the size is taken from the new sprite.
    shown->SetNativeSize();
    // The pivot follows the sprite's bounds; these sprites fill their rectangle, so it is the
    // centre and the part sits on its anchor.
    auto& rect = shown->transform();
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0, 0};
}
