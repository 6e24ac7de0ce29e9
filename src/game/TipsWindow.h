#pragma once
// The tips window for network errors: a content panel per type ("NetError", "NextError"), a
// reconnect button that closes once the network is back, and a next button that runs the
// record's action (or restarts the level).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UIWindowBase.h"
#include "game/TipsWindowData.h"

class TipsWindow : public UIWindowBase {
public:
    engine::Ref<engine::Button> CloseBtn;
    engine::RefList<engine::GameObject> TipsContents;  // found by their object names
    engine::Ref<engine::Text> Content, Title;
    engine::Ref<engine::Button> ReconnectionBtn, NextBtn;
    std::function<void()> call;
    std::shared_ptr<TipsWindowData> tipsWindowData;
    TipsType curType = TipsType::ExamWin;

    using UIWindowBase::OnShow;
    void OnInit() override;
    void OnShow(const std::shared_ptr<UIEventData>& data) override;
    void OnReconnection();
    void OnNext();
    // Deactivates the shown content panels and hides the window.
    void CloseTips();

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::GameObject* ContentNamed(std::string_view name) const;
};
