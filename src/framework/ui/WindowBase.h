#pragma once
// Base of the framework's windows. A window is a plain object that GameUIManager creates when
// it opens and drops when it closes; its layout is loaded by class name (under the resource
// manager's prefix) and must carry the window's controller on its root, else the window does
// not open. Windows derive from Window<Self, Ctrl, Params> (Window.h), which names the
// controller and the parameter record.
//
// Opening runs in two phases, so the overrides are reached in the intended order: the
// constructor only records the layout name; the manager hands the window the record it is
// opened with, loads the layout (StartLoad), checks the controller and its required controls,
// calls OnLoadSuccess and RefreshData, and last OnCreated, which takes what a window would do
// at the end of its constructor.
//
// A window's Lifetime ends when it closes, so engine::Handle<SomeWindow> tells whether the
// window it was taken from is still open.
//
// A window registered as kept (RegisterKeptWindow, Window.h) lives otherwise: its owner builds
// it once under an object of its own (GameUIManager::BuildKept), which loads the layout, binds
// and checks the controller and calls OnInit; afterwards the owner only shows it (Show: the
// record, then OnShow) and hides it (OnHide). A kept window never enters the manager's registry
// and its layout goes when the owner drops it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/ui/EWindowAnim.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/UIOpenWindowParameterBase.h"

namespace vumo::uiframework {

class GameUIManager;

enum class WindowLife {
    Opened,  // made when it opens, gone when it closes
    Kept,    // made once by its owner, then shown and hidden
};

class WindowBase {
public:
    using Param = std::shared_ptr<UIOpenWindowParameterBase>;

    WindowBase();
    // A parameter given here is used when the window is opened without a record.
    explicit WindowBase(Param param);
    // A non-empty UIName replaces the class name as the layout name.
    WindowBase(std::string UIName, Param param);
    virtual ~WindowBase();
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    const engine::Lifetime& GetLifetime() const { return lifetime_; }

    engine::GameObject* PanelRoot() const { return mPanelRoot.Get(); }
    // The layout's root; a kept window always has one.
    engine::GameObject& gameObject() const { return *mPanelRoot.Get(); }
    engine::GameObject* AnimRoot() const { return mAnimRoot.Get(); }
    UICtrlBase* CtrlBase() const { return mCtrlBase.Get(); }
    const std::string& UIName() const { return mStrUIName; }
    int OpenOrder() const { return mOpenOrder; }
    int SortingLayer() const { return mSortingLayer; }
    const Param& OpenParam() const { return mOpenParam; }

    // What a tap on the mask behind the window does; a new action replaces the previous one.
    void AddMaskClickAction(std::function<void()> action) { ClickMaskAcion = std::move(action); }
    void OnClickMaskArea();
    void SetOpenOrder(int order);
    EWindowAnim GetWindowOpenAnim() const;
    EWindowAnim GetWindowCloseAnim() const;

    virtual void StartLoad(const std::string& UIName, Param param);
    virtual void RefreshData() {}
    // Shows the mask when the controller asks for one. Overrides call the base first.
    virtual void OnLoadSuccess();
    // Unregisters the window and disposes of it. Overrides call the base first.
    virtual void OnClose();
    // Destroys the layout, at once or after the close animation.
    virtual void Dispose();

    // Kept windows: once, after the layout was built.
    virtual void OnInit() {}
    // Kept windows: each show; OpenParam() holds the record it was shown with, or none.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // Kept windows: takes the record (none clears the last one) and calls OnShow.
    void Show(Param param);

protected:
    // Runs once the layout is loaded, after OnLoadSuccess and RefreshData.
    virtual void OnCreated() {}
    // The window's controller on the layout's root (Window<> asks for its own type).
    virtual UICtrlBase* FindCtrl(engine::GameObject& root) const;
    virtual std::string CtrlName() const { return "UICtrlBase"; }

    engine::Handle<engine::GameObject> mPanelRoot;
    engine::Handle<engine::GameObject> mAnimRoot;
    std::string mStrUIName;
    engine::Handle<UICtrlBase> mCtrlBase;
    int mOpenOrder = 0;
    int mSortingLayer = 0;
    Param mOpenParam;
    std::function<void()> ClickMaskAcion;

private:
    friend class GameUIManager;

    enum class WindowLife {
        Opened,  // made when it opens, gone when it closes
        Kept,    // made once by its owner, then shown and hidden
    };
    // The construction's load; false when the layout could not be built.
    bool Build(std::string_view className);
    bool BuildKept(std::string_view name, const std::string& layoutPath,
                   engine::GameObject& parent);
    void PanelLoadComplete(const std::optional<std::string>& layoutPath);
    // Builds the layout under `parent` and binds its controller; null when it cannot.
    engine::GameObject* BindLayout(const std::string& layoutPath, engine::GameObject* parent);
    void UpdateLayoutLevel();

    std::string requestedName_;
    Param pendingParam_;
    std::type_index windowType_ = typeid(void);
    bool closed_ = false;
    bool kept_ = false;
    engine::Lifetime lifetime_;
};

}  // namespace vumo::uiframework
