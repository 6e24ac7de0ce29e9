#include "demo/ExampleWindow.h"

#include "engine/core/Log.h"
#include "framework/ui/UIConst.h"

namespace vumo::uiframework {

namespace {
void CloseExample() {
    if (GameUIManager* manager = GameUIManager::Peek()) manager->CloseUI<ExampleWindow>();
}
}  // namespace

ExampleWindow::ExampleWindow() : Window(UIConst::ExampleWindow, nullptr) {}

void ExampleWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl()->txtLv->text = "20";
    ctrl()->AutoRelease(ExampleFEvent.Subscribe(this, &ExampleWindow::ExampleEventExecute));
    ctrl()->btnClose->onClick.AddListener(&CloseExample);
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
