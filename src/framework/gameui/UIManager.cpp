#include "framework/gameui/UIManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/gameui/UIWindowBase.h"

namespace {
// These windows bring their own entry animation and are never zero-scaled.
bool SelfAnimated(WindowType type) {
    return type == WindowType::GameEndWindow || type == WindowType::GameWinWindow ||
           type == WindowType::EndWindow;
}
}  // namespace

std::string_view WindowTypeName(WindowType type) {
    switch (type) {
#define SONGQUIZ_WINDOW_NAME(name, value) \
    case WindowType::name:                \
        return #name;
        SONGQUIZ_GAME_WINDOWS(SONGQUIZ_WINDOW_NAME)
#undef SONGQUIZ_WINDOW_NAME
    }
    thread_local std::string number;
    number = std::to_string(int(type));
    return number;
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

UIWindowBase* UIManager::GetWindow(WindowType type) const {
    auto it = windows.find(type);
    return it == windows.end() ? nullptr : it->second.window.Get();
}

bool UIManager::IsShown(WindowType type) const {
    UIWindowBase* w = GetWindow(type);
    return w && w->gameObject().activeSelf();
}

UIWindowBase* UIManager::Create(WindowType type) {
    std::string path = engine::Str(WindowPath, WindowTypeName(type));
    engine::GameObject* go = engine::Layout::Instantiate(path, &gameObject());
    if (!go) return nullptr;
    auto* window = go->GetComponent<UIWindowBase>();
    if (!window) {
        engine::Log::Error(engine::Str("UIManager: ", path, " has no window component"));
        engine::Destroy(go);
        return nullptr;
    }
    window->type_ = type;
    window->OnInit();
    if (!SelfAnimated(type)) {
        window->Content().localScale = {0, 0, 1};
        window->Group()->alpha = 0;
    }
    windows[type].window = engine::Handle<UIWindowBase>(window);
    return window;
}

void UIManager::ShowWindow(WindowType type, std::shared_ptr<UIEventData> data) {
    UIWindowBase* window = GetWindow(type);
    if (!window && !(window = Create(type))) return;
    Entry& entry = windows[type];
    // A hide still running must not deactivate the window once it is shown again.
    entry.fade.Kill();
    entry.scale.Kill();

    window->gameObject().SetActive(true);
    window->gameObject().SetAsLastSibling();
    if (data)
        window->OnShow(data);
    else
        window->OnShow();
    // OnShow may have hidden it again.
    if (!Animated(type) || !window->gameObject().activeSelf()) return;
    entry.fade = engine::DoFade(*window->Group(), 1, 0.2f);
    entry.scale = engine::DoScale(window->Content(), 1.f, 0.5f).SetEase(engine::Ease::OutBack);
}

void UIManager::HideWindow(WindowType type) {
    UIWindowBase* window = GetWindow(type);
    if (!window) {
        engine::Log::Info(engine::Str("没有Type", WindowTypeName(type)));
        return;
    }
    Entry& entry = windows[type];
    entry.fade.Kill();
    entry.scale.Kill();
    window->OnHide();
    if (!Animated(type)) {
        window->gameObject().SetActive(false);
        return;
    }
    engine::Handle<engine::GameObject> go(&window->gameObject());
    entry.fade = engine::DoFade(*window->Group(), 0, 0.2f);
    entry.scale = engine::DoScale(window->Content(), 0.f, 0.2f).OnComplete([go] {
        if (go) go->SetActive(false);
    });
}
