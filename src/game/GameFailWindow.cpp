/*
 * Offers a revive after the first error of a level and only the way onward otherwise. OnShow picks
 * the mode from Main's errorCount: the first lets the player revive through an ad or wait for
 * CountDown to open the next button, the second turns the revive button into a next button. Next
 * passes through CPADCount and, in release mode, asks the server for the next level; OnNextPass
 * stores the answer. Both modes of Next end in NextLevelStep, which skips the level and hides the
 * window.
 */
#include "game/GameFailWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayCalls.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/CGData.h"
#include "net/GCData.h"
#include "net/GameNetWorkManager.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

namespace {
int RealLevelId() {
    Main* main = Main::instance();
    return main ? main->reallevelId : 0;
}
std::string PlayerStrategy() {
    return engine::PlayerPrefs::GetString(vumo::cashRedPacket::CGBase::STRATEGY_KEY);
}
}  // namespace

GameFailWindow::~GameFailWindow() {
    // The count runs on the controller, which may outlive this window for a frame.
    if (GameFailWindowCtrl* c = ctrl()) c->StopRoutine(countdown_);
}

void GameFailWindow::OnInit() {
    ui::OnClick(ctrl()->btlBtn, [this] { BackToLife(); });
    ui::OnClick(ctrl()->nextBtn, [this] { Next(); });
}

void GameFailWindow::OnShow() {
    GameFailWindowCtrl* c = ctrl();
    ui::SetInteractable(c->nextBtn, true);
    ui::SetActive(c->nextLine, false);
    auto* manager = vumo::cashRedPacket::GlobalRedPacketManager::Instance();
    // The cash hint needs all of these: the feature switched on, a strategy other than "A",
    // release mode and a login reply to take the number from. Otherwise the label keeps its text.
    if (vumo::cashRedPacket::RedPacketGlobalConfig::redPacketConfig().isOpenRedEnvelope &&
        PlayerStrategy() != "A" && GameplayConstants::Release && manager && manager->gcNewLogin)
        ui::SetText(c->text_nextCash, engine::Format("继续猜对{0}首歌，可以提现哦",
                                                     manager->gcNewLogin->needPassForExchangeCash));
    // A count left from an earlier showing would set canNext in this one, so it stops before the
    // mode is chosen.
    c->StopRoutine(countdown_);
    Main* main = Main::instance();
    if (main && main->errorCount == 1) {
        ui::SetText(c->nextBtnText, "复活");
        isSecondTime = false;
        canNext = false;
        // The button is visible at once, but Next ignores taps until CountDown sets canNext.
        ui::SetActive(c->nextBtn, true);
        countdown_ = c->StartRoutine(CountDown(), "GameFailWindow.CountDown");
    } else {
        ui::SetText(c->nextBtnText, "下一关");
        isSecondTime = true;
        canNext = true;
        ui::SetActive(c->nextBtn, false);
    }
    GameplayCalls::ShowBanner(false);
    GameplayCalls::ShowNative(c->native.Get(), "Native_GameEnd");
}

engine::Routine GameFailWindow::CountDown() {
    GameFailWindowCtrl* c = ctrl();
    // Shows 2 at the start and 1 after one second; after two seconds the line appears and canNext
    // opens the button.
    ui::SetText(c->next, "2");
    co_await engine::WaitSeconds{1};
    ui::SetText(c->next, "1");
    co_await engine::WaitSeconds{1};
    ui::SetActive(c->nextLine, true);
    ui::SetText(c->next, GameplayConstants::Release ? "下一首，继续赚钱" : "下一首");
    canNext = true;
}

void GameFailWindow::BackToLife() {
    if (isSecondTime) {
        // Next drops the call while canNext is false.
        canNext = true;
        Next();
        return;
    }
    engine::Handle<GameFailWindow> self(this);
    // The revive is the replay of the same level; no life is given back here.
    GameplayCalls::ShowAd("BackToLife", true, [self] {
        // The revive counts even if the window is gone by now; only hiding needs the handle.
        SongManager::Revived();
        if (self) UIManager::Hide(*self);
    });
}

void GameFailWindow::Next() {
    if (!canNext) return;
    engine::Handle<GameFailWindow> self(this);
    GameplayConstants::CPADCount([self] {
        if (!self) return;
        // Disabled while the request is under way, so a second tap cannot send another; the error
        // callback enables it again for a retry.
        ui::SetInteractable(self->ctrl()->nextBtn, false);
        // Outside release mode there is no server request, so level id and song pool stay as they
        // are.
        if (!GameplayConstants::Release) {
            self->NextLevelStep();
            return;
        }
        GameNet::GameNetWorkManager::SendMessage(
            GameNet::CGData_Next_Pass(GameplayConstants::UserId, PlayerStrategy()),
            [self] {
                ui::Toast("网络异常请重试!");
                if (self) ui::SetInteractable(self->ctrl()->nextBtn, true);
            })
            .OnReply([self](GameNet::GCData_Next_Pass& reply) {
                if (self) self->OnNextPass(reply);
            });
    });
    // Runs as soon as CPADCount returns and does not wait for the reply, which is what replaces
    // reallevelId.
    GameplayCalls::Track("Level", {{"levelId", std::to_string(RealLevelId())}});
}

void GameFailWindow::OnNextPass(const GameNet::GCData_Next_Pass& reply) {
    Main* main = Main::instance();
    if (main) main->lifeState = reply.lifeState;
    // The end letter opens here, but the rest still runs: the level id and songs are stored and
    // this window closes.
    if (reply.lifeState == 3)
        if (UIManager* m = UIManager::Instance()) m->ShowWindow(WindowType::EndWindow);
    if (main) main->reallevelId = reply.levelId;
    if (SongPoolManager* pool = SongPoolManager::Instance())
        pool->AddGuessList(reply.reservePassList);
    // Comes last, so that Main and the song pool hold the reply's data before FailSkipped runs.
    NextLevelStep();
}

void GameFailWindow::NextLevelStep() {
    SongManager::FailSkipped();
    UIManager::Hide(*this);
}

void GameFailWindow::OnHide() {
    // Stops a count still running when the window closes early, for example after a revive.
    ctrl()->StopRoutine(countdown_);
    GameplayCalls::ShowBanner(true);
    GameplayCalls::HideNative();
}
