/*
 * Keeps two static tables, the window types by name and the list of open windows, and takes
 * windows through opening, lookup and closing. Opening constructs and builds a window and lists it
 * only once that has succeeded; a kept window is built for its owner and stays off the list.
 * Closing calls the window's own OnClose and then runs the close actions, while RemoveUI takes a
 * window off the list and disposes of it. Bulk operations copy the list first, so a window may
 * change it while they run.
 */
#include "framework/ui/GameUIManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIRoot.h"

namespace vumo::uiframework {

namespace {

// The shared pointer is the manager's hold on the window; erasing the entry may destroy the window
// unless someone else holds it.
struct OpenWindow {
    std::type_index type;
    std::shared_ptr<WindowBase> window;
};

// Open windows in the order they were registered.
std::vector<OpenWindow>& Registry() {
    static std::vector<OpenWindow> registry;
    return registry;
}

// A template because WindowType is private to GameUIManager and cannot be named here; the members
// pass it in. The local static is built on first use, so types can be registered during static
// initialisation.
template <class WindowType>
std::map<std::string, WindowType, std::less<>>& TypesByName() {
    static std::map<std::string, WindowType, std::less<>> types;
    return types;
}

// Returns a shared copy, so the caller can keep the window alive even if its entry is erased
// meanwhile.
std::shared_ptr<WindowBase> FindShared(std::type_index type) {
    for (auto& open : Registry())
        if (open.type == type) return open.window;
    return nullptr;
}

// Turns "UIRoot(Clone)" into "UIRoot": 13 characters less the 7 of the suffix. Only one suffix is
// removed, and other names stay as they are.
void StripCloneSuffix(engine::GameObject& go) {
    constexpr std::string_view suffix = "(Clone)";
    const std::string& name = go.name();
    if (name.size() >= suffix.size() && name.ends_with(suffix))
        go.SetName(name.substr(0, name.size() - suffix.size()));
}

}  // namespace

void GameUIManager::RegisterType(WindowType type) {
    auto& types = TypesByName<WindowType>();
    // The key is copied out first, because the record that holds the name is moved into the map in
    // the same call.
    std::string name = type.name;
    types.insert_or_assign(std::move(name), std::move(type));
}

// The pointer refers into the map and stays valid as more types are added; registering the same
// name again overwrites the record it points to.
const GameUIManager::WindowType* GameUIManager::FindType(std::string_view name) {
    auto& types = TypesByName<WindowType>();
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

std::vector<GameUIManager::RegisteredWindow> GameUIManager::RegisteredWindows() {
    std::vector<RegisteredWindow> out;
    for (auto& [name, type] : TypesByName<WindowType>()) {
        // Constructing a window only records its layout name; nothing loads.
        std::shared_ptr<WindowBase> window = type.make();
        if (type.life == WindowLife::Kept) {
            out.push_back({name, type.layout, window->CtrlName(), true});
            continue;
        }
        // An opened window reports the layout name it asked for, or its registered name when it
        // asked for none; kept stays false by default.
        out.push_back({name, window->requestedName_.empty() ? name : window->requestedName_,
                       window->CtrlName()});
    }
    return out;
}

// The window is returned without entering the list of open windows, so Find, CloseAllUI and
// RefreshAllData do not reach it.
std::shared_ptr<WindowBase> GameUIManager::BuildKept(std::string_view name,
                                                     engine::GameObject& parent) {
    const WindowType* type = FindType(name);
    if (!type || type->life != WindowLife::Kept) {
        engine::Log::Error(engine::Str("GameUIManager: no kept window named ", name));
        return nullptr;
    }
    std::shared_ptr<WindowBase> window = type->make();
    window->windowType_ = type->type;
    if (!window->BuildKept(name, type->layout, parent)) return nullptr;
    return window;
}

bool GameUIManager::IsWindowTypeRegistered(std::string_view typeName) {
    return FindType(typeName) != nullptr;
}

void GameUIManager::Init() {
    if (engine::GameObject* root = engine::Layout::Instantiate("UIRoot", &gameObject())) {
        StripCloneSuffix(*root);
        uiRoot_ = engine::Handle<engine::GameObject>(root);
    } else {
        engine::Log::Error("GameUIManager: the layout UIRoot is missing");
    }
    engine::GameObject* pool = engine::GameObject::Create("UIPoolRoot", &gameObject());
    pool->AddComponent<engine::Canvas>()->SetEnabled(false);
    poolRoot_ = engine::Handle<engine::GameObject>(pool);
    // The listener captures this, so its id is stored for OnDestroy to remove it before the
    // manager goes.
    sceneLoadedListener_ =
        engine::Engine::Get().Scenes().AddSceneLoaded([this](engine::Scene&) { RefreshCamera(); });
}

void GameUIManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (sceneLoadedListener_ && engine::Engine::Exists())
        engine::Engine::Get().Scenes().RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    // The windows' layouts live under this object and go with it.
    std::erase_if(Registry(), [this](const OpenWindow& open) {
        // Drops entries whose panel is already gone or lies under this object; a window whose
        // panel hangs elsewhere keeps its entry.
        engine::GameObject* panel = open.window->PanelRoot();
        return !panel || panel->IsChildOf(&gameObject());
    });
}

WindowBase* GameUIManager::Open(const WindowType& type, Param param) {
    if (type.life == WindowLife::Kept) {
        // Its owner shows and hides it; a second copy would fight over its controls.
        engine::Log::Error(engine::Str("GameUIManager: ", type.name, " is kept by its owner"));
        return nullptr;
    }
    // Only a record that was passed is checked, so a window that takes one can also be opened
    // without it.
    if (param && param->RecordType() != *type.record) {
        std::string takes = *type.record == typeid(void) ? std::string("no record")
                                                         : engine::ReadableTypeName(*type.record);
        engine::Log::Error(engine::Str("GameUIManager: ", type.name, " takes ", takes, ", not ",
                                       engine::ReadableTypeName(param->RecordType())));
        return nullptr;
    }
    // Counts requests, not windows: opening A, A again and then B gives A order 1 and B order 3.
    // Gaps are harmless, as only the comparison matters.
    ++mUIOpenOrder;
    // One window per type: an open one is returned with its order unchanged, and its canvas is
    // switched on again if it was disabled.
    if (WindowBase* open = Find(type.type)) {
        if (UICtrlBase* ctrl = open->CtrlBase())
            if (engine::Canvas* canvas = ctrl->ctrlCanvas.Get(); canvas && !canvas->enabled())
                canvas->SetEnabled(true);
        return open;
    }
    std::shared_ptr<WindowBase> window = type.make();
    // The record and the type are set before Build runs, so they are in place while the window is
    // being built.
    if (param) window->pendingParam_ = std::move(param);
    window->windowType_ = type.type;
    if (!window->Build(type.name)) {
        engine::Log::Error(engine::Str("GameUIManager: cannot open ", type.name));
        return nullptr;
    }
    // Reached only after a successful build, so a failed window leaves no entry behind and is
    // destroyed with the local pointer.
    Registry().push_back({type.type, window});
    window->SetOpenOrder(mUIOpenOrder);
    return window.get();
}

WindowBase* GameUIManager::OpenUI(std::string_view typeName, Param param) {
    const WindowType* type = FindType(typeName);
    if (!type) {
        engine::Log::Error(engine::Str("GameUIManager: no window type named ", typeName));
        return nullptr;
    }
    return Open(*type, std::move(param));
}

bool GameUIManager::Close(std::type_index type) {
    std::shared_ptr<WindowBase> window = FindShared(type);  // alive until the close is over
    if (!window) return false;
    window->OnClose();
    InvokeCloseAction();
    return true;
}

bool GameUIManager::CloseUI(std::string_view typeName) {
    const WindowType* type = FindType(typeName);
    return type && Close(type->type);
}

WindowBase* GameUIManager::Find(std::type_index type) const {
    return FindShared(type).get();
}

WindowBase* GameUIManager::GetUI(std::string_view typeName) const {
    const WindowType* type = FindType(typeName);
    return type ? Find(type->type) : nullptr;
}

// Counts strictly higher priorities, so ties do not count: with priorities 1, 3 and 3, the first
// window gets 2 and each of the others 0.
int GameUIManager::LayerThan(std::type_index type) const {
    WindowBase* window = Find(type);
    if (!window) return 0;
    int count = 0;
    for (auto& open : Registry())
        if (open.window.get() != window && open.window->mSortingLayer > window->mSortingLayer)
            ++count;
    return count;
}

int GameUIManager::GetLayerThanTNum(std::string_view typeName) const {
    const WindowType* type = FindType(typeName);
    return type ? LayerThan(type->type) : 0;
}

void GameUIManager::CloseAllUI() {
    std::vector<std::type_index> types;
    for (auto& open : Registry()) types.push_back(open.type);
    // Each type is looked up again, because closing one window may already have closed another on
    // the copied list.
    for (std::type_index type : types)
        if (std::shared_ptr<WindowBase> window = FindShared(type)) window->OnClose();
}

void GameUIManager::RefreshAllData() {
    // Shared copies keep each window alive through the loop even if a refresh closes it; windows
    // opened meanwhile are not visited.
    std::vector<std::shared_ptr<WindowBase>> windows;
    for (auto& open : Registry()) windows.push_back(open.window);
    for (auto& window : windows) window->RefreshData();
}

int GameUIManager::OpenWindowCount() const {
    return int(Registry().size());
}

// A duplicate leaves the registered action at its old place in the order.
void GameUIManager::AddCloseAction(CloseAction action) {
    for (const CloseAction& registered : closeActions)
        if (registered == action) return;
    closeActions.push_back(std::move(action));
}

void GameUIManager::RemoveCloseAction(const CloseAction& action) {
    for (auto it = closeActions.begin(); it != closeActions.end(); ++it)
        if (*it == action) {
            // Erasing invalidates the iterator, so the loop ends here; AddCloseAction admits no
            // duplicates, so there is no second match to find.
            closeActions.erase(it);
            return;
        }
}

void GameUIManager::InvokeCloseAction() {
    for (size_t i = closeActions.size(); i > 0;) {
        --i;
        // With three actions, if the one at index 2 removes itself and another, one is left: index
        // 1 is skipped and index 0 still runs.
        if (i >= closeActions.size()) continue;  // earlier actions removed more than themselves
        CloseAction action = closeActions[i];    // a copy: the action may remove itself
        action();
    }
}

void GameUIManager::AddUI(WindowBase* window) {
    engine::GameObject* root = window ? window->PanelRoot() : nullptr;
    if (!root) return;
    // The parent is set before the local position, scale and rotation, which are relative to it.
    root->SetParent(&gameObject());
    engine::RectTransform& t = root->transform();
    t.SetLocalPosition({0, 0, 0});
    t.localScale = {1, 1, 1};
    t.localEulerZ = 0;
    StripCloneSuffix(*root);
}

void GameUIManager::RemoveUI(WindowBase* window) {
    if (!window) return;
    std::shared_ptr<WindowBase> keep;
    auto& registry = Registry();
    for (auto it = registry.begin(); it != registry.end(); ++it)
        if (it->window.get() == window) {
            // Holds the window past the erase, which could otherwise drop the last reference while
            // the lines below still use it.
            keep = it->window;
            registry.erase(it);
            break;
        }
    if (window->closed_) return;
    // Set before the lifetime ends and Dispose runs, so a nested RemoveUI for the same window
    // returns early instead of disposing twice.
    window->closed_ = true;
    window->lifetime_.End();
    window->Dispose();
}

engine::GameObject* GameUIManager::GetUICamera() const {
    engine::GameObject* root = uiRoot();
    UIRoot* component = root ? root->GetComponent<UIRoot>() : nullptr;
    return component ? component->worldCamera.Get() : nullptr;
}

void GameUIManager::SetUICamera(engine::GameObject* camera) {
    engine::GameObject* root = uiRoot();
    if (UIRoot* component = root ? root->GetComponent<UIRoot>() : nullptr)
        component->worldCamera = engine::Handle<engine::GameObject>(camera);
}

// Runs after each scene load and fills in the main camera only when none is held, so a camera that
// was set and still exists is kept.
void GameUIManager::RefreshCamera() {
    if (!GetUICamera()) SetUICamera(UIRoot::MainCamera());
}

}  // namespace vumo::uiframework
