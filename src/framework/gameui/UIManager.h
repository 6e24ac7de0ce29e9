#pragma once
// The game-side window manager: creates each game window once from "Prefabs/UI/Window/<type>"
// on its first show, parented to this object, and afterwards only shows and hides it (a fade
// and a scale, except for the windows that animate themselves). Windows are never destroyed.
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/gameui/UIEventData.h"
#include "framework/gameui/WindowType.h"
#include "framework/runtime/PublishedInstance.h"

class UIWindowBase;

class UIManager : public engine::Component {
public:
    static constexpr std::string_view WindowPath = "Prefabs/UI/Window/";

    static UIManager* Instance() { return instance_.Get(); }

    // Starts with no window created.
    void Init();
    void ShowWindow(WindowType type, std::shared_ptr<UIEventData> data = nullptr);
    void HideWindow(WindowType type);

    // The created window of `type`, or null.
    UIWindowBase* GetWindow(WindowType type) const;
    template <class T>
    T* GetWindow(WindowType type) const {
        return dynamic_cast<T*>(GetWindow(type));
    }
    bool IsShown(WindowType type) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Handle<UIWindowBase> window;
        engine::TweenRef fade, scale;  // the manager's own animations, killed on a change
    };
    static bool Animated(WindowType type);
    UIWindowBase* Create(WindowType type);

    static inline PublishedInstance<UIManager> instance_;
    std::map<WindowType, Entry> windows;
};
