/*
 * Windows are registered by name per WindowType and built on demand. ShowWindow finds or creates
 * the entry, stops its running tweens, activates the root, calls the window and then starts the
 * entry tweens; HideWindow mirrors this and deactivates the root last. Both work on the one
 * `windows` map, whose entries own the window and the two tween references. Window callbacks may
 * call back into the manager, so a shared pointer keeps the window alive during the call.
 */
#include "framework/gameui/UIManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/gameui/GameWindowCtrl.h"
#include "framework/ui/GameUIManager.h"

namespace {
// These windows bring their own entry animation and are never zero-scaled.
bool SelfAnimated(WindowType type) {
    return type == WindowType::GameEndWindow || type == WindowType::GameWinWindow ||
           type == WindowType::EndWindow;
}

// The map is a function-local static, built on first use, so a registration made during static
// initialization already finds it ready.
std::map<WindowType, std::string>& Names() {
    static std::map<WindowType, std::string> names;
    return names;
}
}  // namespace

std::string_view WindowTypeName(WindowType type) {
    if (std::string_view name = UIManager::RegisteredName(type); !name.empty()) return name;
    // The view returned for an unregistered type points into this per-thread buffer, and the next
    // such call on the same thread overwrites it.
    thread_local std::string number;
    number = std::to_string(int(type));
    return number;
}

void UIManager::RegisterWindowType(WindowType type, std::string name) {
    Names()[type] = std::move(name);
}

// The view points into the stored string, so registering the same type again can invalidate it.
std::string_view UIManager::RegisteredName(WindowType type) {
    auto it = Names().find(type);
    return it == Names().end() ? std::string_view() : std::string_view(it->second);
}

bool UIManager::Animated(WindowType type) {
    return !SelfAnimated(type) && type != WindowType::LoadWindow;
}

void UIManager::Awake() {
    instance_.Publish(this);
}

void UIManager::OnDestroy() {
    instance_.Withdraw(this);
}

void UIManager::Init() {
    windows.clear();
}

UIManager::WindowBase* UIManager::GetWindow(WindowType type) const {
    auto it = windows.find(type);
    return it == windows.end() ? nullptr : it->second.window.get();
}

engine::GameObject* UIManager::Root(const Entry& entry) {
    return entry.window ? entry.window->PanelRoot() : nullptr;
}

// The window and its root must exist. A controller that is not a GameWindowCtrl falls back to the
// root's own group, and one is added if the root has none.
engine::CanvasGroup* UIManager::Group(Entry& entry) {
    if (auto* ctrl = dynamic_cast<GameWindowCtrl*>(entry.window->CtrlBase())) return ctrl->Group();
    engine::GameObject& root = *entry.window->PanelRoot();
    if (auto* own = root.GetComponent<engine::CanvasGroup>()) return own;
    return root.AddComponent<engine::CanvasGroup>();
}

engine::RectTransform& UIManager::Content(Entry& entry) {
    if (auto* ctrl = dynamic_cast<GameWindowCtrl*>(entry.window->CtrlBase()))
        return ctrl->Content();
    return entry.window->PanelRoot()->transform();
}

// A window that is still fading out counts as shown, because its root is deactivated only when the
// scale tween completes.
bool UIManager::IsShown(WindowType type) const {
    auto it = windows.find(type);
    engine::GameObject* root = it == windows.end() ? nullptr : Root(it->second);
    return root && root->activeSelf();
}

bool UIManager::Create(WindowType type) {
    std::string_view name = RegisteredName(type);
    if (name.empty()) {
        engine::Log::Error(
            engine::Str("UIManager: no window registered for type ", WindowTypeName(type)));
        return false;
    }
    Entry entry;
    entry.window = vumo::uiframework::GameUIManager::BuildKept(name, gameObject());
    // A failed build stores nothing, so the next show tries again.
    if (!entry.window) return false;
    if (!SelfAnimated(type)) {
        // Starts invisible, so the first show grows and fades in from zero like a show after a
        // completed hide.
        Content(entry).localScale = {0, 0, 1};
        Group(entry)->alpha = 0;
    }
    windows[type] = std::move(entry);
    return true;
}

void UIManager::ShowWindow(WindowType type, std::shared_ptr<UIEventData> data) {
    auto it = windows.find(type);
    // An entry whose root is gone is rebuilt, and Create overwrites the old entry.
    if (it == windows.end() || !Root(it->second)) {
        if (!Create(type)) return;
        it = windows.find(type);
    }
    Entry& entry = it->second;
    // A hide still running must not deactivate the window once it is shown again.
    entry.fade.Kill();
    entry.scale.Kill();

    engine::GameObject* root = Root(entry);
    root->SetActive(true);
    // Moves the window behind its siblings in the child order, which draws it over them.
    root->SetAsLastSibling();
    std::shared_ptr<WindowBase> keep = entry.window;  // OnShow may re-enter the manager
    keep->Show(std::move(data));
    // OnShow may have hidden it again.
    if (!Animated(type) || !root->activeSelf()) return;
    entry.fade = engine::DoFade(*Group(entry), 1, 0.2f);
    // OutBack overshoots full size a little before settling at 1. Both tweens start from the
    // current values, so a show during a hide continues from where the hide stopped.
    entry.scale = engine::DoScale(Content(entry), 1.f, 0.5f).SetEase(engine::Ease::OutBack);
}

void UIManager::HideWindow(WindowType type) {
    auto it = windows.find(type);
    engine::GameObject* root = it == windows.end() ? nullptr : Root(it->second);
    if (!root) {
        engine::Log::Info(engine::Str("没有Type", WindowTypeName(type)));
        return;
    }
    Entry& entry = it->second;
    entry.fade.Kill();
    entry.scale.Kill();
    std::shared_ptr<WindowBase> keep = entry.window;
    // The window is told before its root goes inactive, while the exit tweens have not started
    // yet.
    keep->OnHide();
    if (!Animated(type)) {
        root->SetActive(false);
        return;
    }
    // The completion runs 0.2 seconds later, when the object may be gone; the handle then tests
    // false and nothing is called.
    engine::Handle<engine::GameObject> go(root);
    entry.fade = engine::DoFade(*Group(entry), 0, 0.2f);
    entry.scale = engine::DoScale(Content(entry), 0.f, 0.2f).OnComplete([go] {
        if (go) go->SetActive(false);
    });
}

// Finds the window by address, since only the map key tells its type. A window that is not in the
// map is ignored.
void UIManager::Hide(const WindowBase& window) {
    UIManager* manager = Instance();
    if (!manager) return;
    for (auto& [type, entry] : manager->windows)
        if (entry.window.get() == &window) {
            manager->HideWindow(type);
            // Leaves the loop at once, because HideWindow runs window code that may change the map
            // being walked.
            return;
        }
}
