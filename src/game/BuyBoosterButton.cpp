/*
 * Shows the stored hint count and spends one hint per accepted tap. The count lives in PlayerPrefs
 * and not in the component, so the hint shop changes it through SetHints and then calls Refresh to
 * update the label. OnEnable reads it again, which picks up changes made while the button was
 * disabled.
 */
#include "game/BuyBoosterButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"
#include "game/SongManager.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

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
    ui::OnClick(button ? button.Get() : GetComponent<engine::Button>(), [this] { OnTap(); });
    Refresh();
}

void BuyBoosterButton::Refresh() {
    ui::SetText(text, engine::Str("提示x", Hints()));
}

void BuyBoosterButton::OnTap() {
    int hints = Hints();
    if (hints <= 0) {
        if (auto* ui = UIManager::Instance()) ui->ShowWindow(WindowType::BuyPropsWindow);
        return;
    }
    // Spent only when the level takes it.
    SongManager* songs = SongManager::Instance();
    // A refused hint returns here with the count untouched; an accepted one takes 3 down to 2.
    if (!songs || !songs->Tips()) return;
    SetHints(hints - 1);
    Refresh();
}
