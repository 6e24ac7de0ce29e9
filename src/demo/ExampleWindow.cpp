#include "demo/ExampleWindow.h"

#include "demo/ExampleUICtrl.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UIConst.h"

namespace vumo::uiframework {

namespace {
void CloseExample() {
    if (GameUIManager* manager = GameUIManager::Peek()) manager->CloseUI<ExampleWindow>();
}
}  // namespace

ExampleWindow::ExampleWindow() : WindowBase(UIConst::ExampleWindow, nullptr) {}

ExampleWindow::ExampleWindow(Param param) : WindowBase(UIConst::ExampleWindow, std::move(param)) {}

void ExampleWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    auto* ctrl = Ctrl<ExampleUICtrl>();
    if (!ctrl) return;
    if (engine::Text* level = ctrl->txtLv.Get()) level->text = "20";
    ctrl->AutoRelease(ExampleFEvent.Subscribe(this, &ExampleWindow::ExampleEventExecute));
    if (engine::Button* close = ctrl->btnClose.Get()) close->onClick.AddListener(&CloseExample);
    AddMaskClickAction(&CloseExample);
}

void ExampleWindow::Dispose() {
    WindowBase::Dispose();
    ExampleFEvent.RemoveEventHandler(this, &ExampleWindow::ExampleEventExecute);
}

void ExampleWindow::ExampleEventExecute() {
    engine::Log::Info("ExampleEvent");
}

}  // namespace vumo::uiframework
