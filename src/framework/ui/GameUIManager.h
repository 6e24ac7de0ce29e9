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
#include "framework/ui/EventHandler.h"
#include "framework/ui/MonoSingleton.h"
#include "framework/ui/WindowBase.h"
#include "framework/util/TypeName.h"

namespace vumo::uiframework {

// The record type a window takes (its Params), void when it takes none.
template <class T>
struct WindowRecordOf {
    using type = void;
};
template <class T>
requires requires {
    typename T::Params;
}
struct WindowRecordOf<T> {
    using type = typename T::Params;
};

class GameUIManager : public MonoSingleton<GameUIManager> {
public:
    using Param = WindowBase::Param;
    using CloseAction = EventHandler<>;

    // Makes T known under its class name (or `name`); OpenUI<T> does it too. Windows register
    // through RegisterWindow (Window.h), which registers their controller as well.
    template <class T>
    static void RegisterWindowType(std::string name = std::string(TypeNameOf<T>())) {
        WindowType type = TypeOf<T>();
        type.name = std::move(name);
        RegisterType(std::move(type));
    }
    // A kept window (WindowLife::Kept), built from `layout` (a full resource path) by its owner.
    template <class T>
    static void RegisterKeptWindowType(std::string name, std::string layout) {
        WindowType type = TypeOf<T>();
        type.name = std::move(name);
        type.life = WindowLife::Kept;
        type.layout = std::move(layout);
        RegisterType(std::move(type));
    }
    static bool IsWindowTypeRegistered(std::string_view typeName);
    struct RegisteredWindow {
        std::string name;
        std::string layout;  // under the resource manager's prefix; the full path when kept
        std::string ctrl;    // the controller its layout's root must carry
        bool kept = false;
    };
    static std::vector<RegisteredWindow> RegisteredWindows();

    // Builds the kept window registered under `name` under `parent` and runs its OnInit; null
    // (logged) for an unknown name, a window that is not kept, or a layout that cannot be built.
    // The caller holds it; the layout goes with it.
    static std::shared_ptr<WindowBase> BuildKept(std::string_view name, engine::GameObject& parent);

    // The open window of class T, created (and given the next open order) when there is none.
    // Null when its layout cannot be built or lacks the window's controller.
    template <class T>
    T* OpenUI() {
        return OpenTyped<T>(nullptr);
    }
    template <class T>
    requires(!std::is_void_v<typename WindowRecordOf<T>::type>) T* OpenUI(
        typename WindowRecordOf<T>::type record) {
        using R = typename WindowRecordOf<T>::type;
        return OpenTyped<T>(std::make_shared<WindowParams<R>>(std::move(record)));
    }
    // By registered name; null (logged) for an unknown name or a record of another type than
    // the window takes.
    WindowBase* OpenUI(std::string_view typeName, Param param = nullptr);
    template <class R>
    requires(!std::is_convertible_v<R, Param>) WindowBase* OpenUI(std::string_view typeName,
                                                                  R record) {
        return OpenUI(typeName, std::make_shared<WindowParams<R>>(std::move(record)));
    }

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
        const std::type_info* record;  // typeid(void): none
        std::function<std::shared_ptr<WindowBase>()> make;
        WindowLife life = WindowLife::Opened;
        std::string layout;  // kept windows
    };

    template <class T>
    static WindowType TypeOf() {
        static_assert(std::is_base_of_v<WindowBase, T>, "windows derive from WindowBase");
        static_assert(std::is_default_constructible_v<T>,
                      "the manager hands a window its record; windows need no constructor");
        return {std::string(TypeNameOf<T>()),
                typeid(T),
                &typeid(typename WindowRecordOf<T>::type),
                [] { return std::make_shared<T>(); },
                WindowLife::Opened,
                std::string()};
    }
    template <class T>
    T* OpenTyped(Param param) {
        static const WindowType type = [] {
            RegisterType(TypeOf<T>());
            return TypeOf<T>();
        }();
        return static_cast<T*>(Open(type, std::move(param)));
    }
    // A later registration under the same name replaces the earlier one.
    static void RegisterType(WindowType type);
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
