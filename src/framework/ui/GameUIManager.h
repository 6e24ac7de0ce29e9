#pragma once
// Opens, stacks and closes the framework's windows: one open window per window class, drawn by
// priority and then by open order, with close actions that run after every close, newest
// first. Windows are opened by type, or by class name once registered (for modules that cannot
// include a window's header). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/TypeName.h"
#include "framework/ui/EventHandler.h"
#include "framework/ui/MonoSingleton.h"
#include "framework/ui/WindowBase.h"

namespace vumo::uiframework {

class GameUIManager : public MonoSingleton<GameUIManager> {
public:
    using Param = WindowBase::Param;
    using CloseAction = EventHandler<>;

    // Makes T known under its class name; OpenUI<T> does it too.
    template <class T>
    static void RegisterWindowType() {
        RegisterType(TypeOf<T>());
    }
    static bool IsWindowTypeRegistered(std::string_view typeName);

    // The open window of class T, created (and given the next open order) when there is none.
    // Null when its layout cannot be built.
    template <class T>
    T* OpenUI(Param param = nullptr) {
        static_assert(std::is_base_of_v<WindowBase, T>, "windows derive from WindowBase");
        RegisterType(TypeOf<T>());
        return dynamic_cast<T*>(Open(TypeOf<T>(), std::move(param)));
    }
    // By registered class name; null (logged) for an unknown name.
    WindowBase* OpenUI(std::string_view typeName, Param param = nullptr);

    // False when no window of class T is open.
    template <class T>
    bool CloseUI() {
        if constexpr (std::is_same_v<T, WindowBase>)
            return false;
        else
            return Close(typeid(T));
    }
    bool CloseUI(std::string_view typeName);

    template <class T>
    T* GetUI() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }
    WindowBase* GetUI(std::string_view typeName) const;

    // How many other open windows have a higher priority than T's window (0 when T is closed).
    template <class T>
    int GetLayerThanTNum() const {
        return LayerThan(typeid(T));
    }
    int GetLayerThanTNum(std::string_view typeName) const;

    // Closes every open window; close actions do not run.
    void CloseAllUI();
    void RefreshAllData();
    int OpenWindowCount() const;

    // An action equal to a registered one (same owner and method, or a copy of the same
    // handler) is not added again.
    void AddCloseAction(CloseAction action);
    template <class Owner, class Method>
    void AddCloseAction(Owner* owner, Method method) {
        AddCloseAction(CloseAction(owner, method));
    }
    void RemoveCloseAction(const CloseAction& action);
    template <class Owner, class Method>
    void RemoveCloseAction(Owner* owner, Method method) {
        RemoveCloseAction(CloseAction(owner, method));
    }
    // Newest first, reading the list afresh at each step, so an action may remove itself.
    void InvokeCloseAction();

    void AddUI(WindowBase* window);
    void RemoveUI(WindowBase* window);
    engine::RectTransform& GetUIRootTransform() { return transform(); }

    // The UI root's camera; the engine's canvases draw in screen space, so it is bookkeeping.
    engine::GameObject* GetUICamera() const;
    void SetUICamera(engine::GameObject* camera);
    void RefreshCamera();
    void Reset() {}

    engine::GameObject* uiRoot() const { return uiRoot_.Get(); }
    engine::GameObject* poolRoot() const { return poolRoot_.Get(); }
    int UIOpenOrder() const { return mUIOpenOrder; }

    void OnDestroy() override;

protected:
    void Init() override;

private:
    struct WindowType {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<WindowBase>(Param)> make;
    };

    template <class T>
    static std::shared_ptr<WindowBase> Make(Param param) {
        if constexpr (std::is_constructible_v<T, Param> && std::is_default_constructible_v<T>) {
            if (param) return std::make_shared<T>(std::move(param));
            return std::make_shared<T>();
        } else if constexpr (std::is_constructible_v<T, Param>) {
            return std::make_shared<T>(std::move(param));
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "a window needs a constructor without arguments or with its Param");
            return std::make_shared<T>();
        }
    }
    template <class T>
    static const WindowType& TypeOf() {
        static const WindowType type{std::string(TypeNameOf<T>()), typeid(T), &Make<T>};
        return type;
    }
    static void RegisterType(const WindowType& type);
    static const WindowType* FindType(std::string_view name);

    WindowBase* Open(const WindowType& type, Param param);
    bool Close(std::type_index type);
    WindowBase* Find(std::type_index type) const;
    int LayerThan(std::type_index type) const;

    engine::Handle<engine::GameObject> uiRoot_;
    engine::Handle<engine::GameObject> poolRoot_;
    int mUIOpenOrder = 0;
    std::vector<CloseAction> closeActions;
    int sceneLoadedListener_ = 0;
};

}  // namespace vumo::uiframework
