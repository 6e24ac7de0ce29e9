#include "game/GameWinWindow.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/CoinsSystem.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/SongManager.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void GameWinWindow::Reflect(engine::FieldVisitor& v) {
    UIWindowBase::Reflect(v);
    v.Field("Next", Next);
    v.Field("Content", Content);
    v.Field("fan", fan);
    v.Field("overEffect", overEffect);
    v.Field("curve", curve);
    v.Field("native", native);
}

void GameWinWindow::OnInit() {
    if (engine::GameObject* c = Content.Get()) contentHome_ = c->transform().anchoredPosition;
    ui::OnClick(Next, [this] { OnNext(); });
}

void GameWinWindow::OnShow(const std::shared_ptr<UIEventData>& data) {
    GameplayCalls::ShowBanner(false);
    gameWinWindowData = std::dynamic_pointer_cast<GameWinWindowData>(data);
    ui::SetInteractable(Next, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("finish");
    Main* main = Main::instance();
    if (main)
        main->Statistics(gameWinWindowData ? gameWinWindowData->songName : std::string(),
                         main->reallevelId);
    goldReward = GameplayConstants::LevelReward;
    if (CoinsSystem* coins = CoinsSystem::Find())
        coins->BuyCoins(goldReward);
    else
        engine::PlayerPrefs::SetInt(CoinsSystem::CoinsKey, CoinsSystem::Coins() + goldReward);
    SongManager::WinShown();
    GameplayCalls::ShowNative(native.Get(), "Native_GameEnd");
    PlayEntry();
}

void GameWinWindow::PlayEntry() {
    entry_.Kill();
    ui::SetActive(overEffect, false);
    engine::GameObject* content = Content.Get();
    auto* fill = fan.Get();
    if (fill) fill->fillAmount = 0;
    if (!content) return;
    engine::RectTransform& t = content->transform();
    t.anchoredPosition = contentHome_ + engine::Vec2{0, 1500};
    engine::Handle<engine::GameObject> effect = overEffect.handle();
    auto seq = engine::Tweens::Sequence();
    seq.AppendInterval(0.1f);
    auto drop = engine::DoAnchorPos(t, contentHome_, 0.8f);
    if (!curve.keys.empty()) drop.SetEase(curve);  // a layout without a curve keeps the default
    seq.Append(drop);
    if (fill) seq.Append(engine::DoFillAmount(*fill, 1, 0.1f));
    seq.AppendCallback([effect] {
        if (effect) effect->SetActive(true);
    });
    seq.SetTarget(engine::Handle<engine::Object>(this));
    entry_ = seq;
}

void GameWinWindow::OnNext() {
    engine::Handle<GameWinWindow> self(this);
    GameplayConstants::CPADCount([self] {
        if (!self) return;
        ui::SetInteractable(self->Next, false);
        SongManager::WinClosed();
        self->Close();
    });
}

void GameWinWindow::OnHide() {
    entry_.Kill();
    ui::SetActive(overEffect, false);
    GameplayCalls::ShowBanner(true);
    GameplayCalls::HideNative();
}
