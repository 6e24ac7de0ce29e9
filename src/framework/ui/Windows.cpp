/*
 * Lets callers open, close and query windows by registered name. Only Open may create the manager;
 * the others peek, so without one they report false or do nothing.
 */
#include "framework/ui/Windows.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::uiframework::Windows {

bool Open(std::string_view name, std::shared_ptr<UIOpenWindowParameterBase> param) {
    // Checked before GetInstance, so an unknown name does not bring a manager into being.
    if (!GameUIManager::IsWindowTypeRegistered(name)) {
        engine::Log::Warning(engine::Str("window ", name, " not available"));
        return false;
    }
    GameUIManager* windows = GameUIManager::GetInstance();
    // False also when the window is registered but OpenUI returns null.
    return windows && windows->OpenUI(name, std::move(param)) != nullptr;
}

bool Close(std::string_view name) {
    GameUIManager* windows = GameUIManager::Peek();
    return windows && windows->CloseUI(name);
}

bool IsOpen(std::string_view name) {
    GameUIManager* windows = GameUIManager::Peek();
    return windows && windows->GetUI(name) != nullptr;
}

void RefreshAll() {
    if (GameUIManager* windows = GameUIManager::Peek()) windows->RefreshAllData();
}

}  // namespace vumo::uiframework::Windows
