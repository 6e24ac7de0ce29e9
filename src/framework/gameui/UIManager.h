#pragma once
// The game-side window manager: the front by WindowType over the window framework's kept
// windows (GameWindow.h). It builds each game window once on its first show, parented to this
// object, and afterwards only shows and hides it (a fade and a scale, except for the windows
// that animate themselves). Windows are never destroyed while the manager lives.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/gameui/UIEventData.h"
#include "framework/gameui/WindowType.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/ui/WindowBase.h"

namespace engine {
class CanvasGroup;
}

class UIManager : public engine::Component {
public:
    using WindowBase = vumo::uiframework::WindowBase;
    static constexpr std::string_view WindowPath = "Prefabs/UI/Window/";

    static UIManager* Instance() { return instance_.Get(); }

    // The window registered for `type` (RegisterWindow<X>(type), GameWindow.h); a later
    // registration replaces the earlier one.
    static void RegisterWindowType(WindowType type, std::string name);
    // The name `type` is registered under; empty when none.
    static std::string_view RegisteredName(WindowType type);

    // Starts with no window created.
    void Init();
    void ShowWindow(WindowType type, std::shared_ptr<UIEventData> data = nullptr);
    void HideWindow(WindowType type);
    // Hides `window` when it is one of the manager's game windows.
    static void Hide(const WindowBase& window);

    // The created window of `type`, or null.
    WindowBase* GetWindow(WindowType type) const;
    template <class T>
    T* GetWindow(WindowType type) const {
        return dynamic_cast<T*>(GetWindow(type));
    }
    bool IsShown(WindowType type) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<WindowBase> window;
        engine::TweenRef fade, scale;  // the manager's own animations, killed on a change
    };
    static bool Animated(WindowType type);
    bool Create(WindowType type);
    static engine::GameObject* Root(const Entry& entry);
    static engine::CanvasGroup* Group(Entry& entry);
    static engine::RectTransform& Content(Entry& entry);

    static inline PublishedInstance<UIManager> instance_;
    std::map<WindowType, Entry> windows;
};
