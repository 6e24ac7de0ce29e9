#include "game/BuyBoosterButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

int BuyBoosterButton::Hints() {
    return engine::PlayerPrefs::GetInt(GameplayConstants::TipsKey);
}

void BuyBoosterButton::SetHints(int count) {
    engine::PlayerPrefs::SetInt(GameplayConstants::TipsKey, count);
}

void BuyBoosterButton::Reflect(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("text", text);
}

void BuyBoosterButton::Awake() {
    auto* b = button.Get<engine::Button>();
    if (!b) b = GetComponent<engine::Button>();
    if (b) b->onClick.AddListener([this] { OnTap(); });
    Refresh();
}

void BuyBoosterButton::Refresh() {
    if (auto* t = text.Get<engine::Text>()) t->text = engine::Str("提示x", Hints());
}

void BuyBoosterButton::OnTap() {
    int hints = Hints();
    if (hints <= 0) {
        if (auto* ui = UIManager::Instance()) ui->ShowWindow(WindowType::BuyPropsWindow);
        return;
    }
    auto& useHint = GameplayConstants::Hooks().useHint;
    if (!useHint || !useHint()) return;
    SetHints(hints - 1);
    Refresh();
}
