#include "game/TipsWindow.h"

#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"
#include "game/SongManager.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

void TipsWindow::Reflect(engine::FieldVisitor& v) {
    UIWindowBase::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("TipsContents", TipsContents);
    v.Field("Content", Content);
    v.Field("Title", Title);
    v.Field("ReconnectionBtn", ReconnectionBtn);
    v.Field("NextBtn", NextBtn);
}

void TipsWindow::OnInit() {
    ui::OnClick(CloseBtn, [this] { CloseTips(); });
    ui::OnClick(ReconnectionBtn, [this] { OnReconnection(); });
    ui::OnClick(NextBtn, [this] { OnNext(); });
}

engine::GameObject* TipsWindow::ContentNamed(std::string_view name) const {
    for (engine::GameObject* go : TipsContents.Live())
        if (go->name() == name) return go;
    return nullptr;
}

void TipsWindow::OnShow(const std::shared_ptr<UIEventData>& data) {
    tipsWindowData = std::dynamic_pointer_cast<TipsWindowData>(data);
    if (!tipsWindowData) return;
    call = tipsWindowData->call;
    curType = tipsWindowData->type;
    ui::SetActive(CloseBtn, curType != TipsType::NextError);
    if (curType == TipsType::NetError)
        if (engine::GameObject* go = ContentNamed("NetError")) go->SetActive(true);
    if (curType == TipsType::NextError)
        if (engine::GameObject* go = ContentNamed("NextError")) go->SetActive(true);
    ui::SetText(Content, tipsWindowData->content);
    ui::SetText(Title, tipsWindowData->expl);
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
        call = nullptr;
        CloseTips();
        action();
        return;
    }
    SongManager::RetryRequested();
    CloseTips();
}

void TipsWindow::CloseTips() {
    for (engine::GameObject* go : TipsContents.Live())
        if (go->activeSelf()) go->SetActive(false);
    Close();
}
