#include "demo/UIFrameworkDemoStart.h"

#include "demo/ExampleWindow.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"

namespace vumo::uiframework {

void UIFrameworkDemoStart::Start() {
    // Window layouts live under "UI/", which the red-packet manager sets when it wakes; the demo
    // also runs without it.
    ResourcesMgr* resources = ResourcesMgr::GetInstance();
    if (resources && resources->loadExtraPath.empty()) resources->SetLoadExtraPath("UI/");
    if (GameUIManager* manager = GameUIManager::GetInstance())
        manager->OpenUI<ExampleWindow>(ExampleOpenParams{});
}

}  // namespace vumo::uiframework
