/*
 * Shows one network-error record at a time and carries out its buttons. OnInit wires the buttons,
 * and OnShow fills the texts and copies the record's action into call, which OnNext takes later. A
 * tip ends through CloseTips, so the next OnShow starts with no panel active.
 */
#include "game/TipsWindow.h"

#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"
#include "game/SongManager.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void TipsWindow::OnInit() {
    TipsWindowCtrl* c = ctrl();
    ui::OnClick(c->CloseBtn, [this] { CloseTips(); });
    ui::OnClick(c->ReconnectionBtn, [this] { OnReconnection(); });
    ui::OnClick(c->NextBtn, [this] { OnNext(); });
}

engine::GameObject* TipsWindow::ContentNamed(std::string_view name) const {
    // Matches by object name; with no match OnShow switches no panel on, yet still fills in both
    // texts.
    for (engine::GameObject* go : ctrl()->TipsContents.Live())
        if (go->name() == name) return go;
    return nullptr;
}

void TipsWindow::OnShow() {
    const TipsWindowData* data = params();
    if (!data) return;
    TipsWindowCtrl* c = ctrl();
    call = data->call;
    curType = data->type;
    // Set either way, so a window used again after a NextError tip gets its close button back.
    ui::SetActive(c->CloseBtn, curType != TipsType::NextError);
    if (curType == TipsType::NetError)
        if (engine::GameObject* go = ContentNamed("NetError")) go->SetActive(true);
    if (curType == TipsType::NextError)
        if (engine::GameObject* go = ContentNamed("NextError")) go->SetActive(true);
    ui::SetText(c->Content, data->content);
    ui::SetText(c->Title, data->expl);
}

void TipsWindow::OnReconnection() {
    if (GameplayConstants::NetWorkCheck())
        CloseTips();
    else
        ui::Toast("无网络,请检查网络连接!");
}

void TipsWindow::OnNext() {
    if (call) {
        // Closed first: the action may show this window again with a new one (a retry that
        // fails the same way), which must stay up.
        auto action = std::move(call);
        // A moved-from std::function may still test as set, so it is cleared by hand.
        call = nullptr;
        CloseTips();
        action();
        return;
    }
    SongManager::RetryRequested();
    CloseTips();
}

void TipsWindow::CloseTips() {
    for (engine::GameObject* go : ctrl()->TipsContents.Live())
        if (go->activeSelf()) go->SetActive(false);
    UIManager::Hide(*this);
}
