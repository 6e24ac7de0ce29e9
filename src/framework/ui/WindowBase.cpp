/*
 * Builds a window's layout, checks it, orders and animates it, and takes it down again. Build goes
 * through StartLoad, whose callback PanelLoadComplete calls BindLayout, sets the sorting, starts
 * the opening animation and joins the manager. BuildKept goes to BindLayout directly and leaves
 * out sorting, animation and registration. BindLayout sets the panel, animation and controller
 * handles together after its checks, so a set mPanelRoot is the sign of success.
 */
#include "framework/ui/WindowBase.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/layout/Layout.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/MaskScreenManager.h"
#include "framework/ui/ResourcesMgr.h"

namespace vumo::uiframework {

namespace {

// Names the controller's required references that point nowhere.
class UnboundRefs final : public engine::FieldVisitor {
public:
    // Comma-separated, such as "closeBtn, title"; empty means the check passed.
    std::string names;
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, double&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, engine::Vec2&) override {}
    void Field(const char*, engine::Vec3&) override {}
    void Field(const char*, engine::Color&) override {}
    void Field(const char*, engine::Rect&) override {}
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<std::string>&) override {}
    void Field(const char*, std::vector<engine::Vec2>&) override {}
    void Field(const char*, engine::ObjectRef&) override {}
    void Field(const char*, std::vector<engine::ObjectRef>&) override {}
    // Only a required reference without an object counts; optional ones may stay unbound.
    void Field(const char* name, engine::RefSlot& ref) override {
        if (ref.Required() && !ref.Object())
            names += names.empty() ? name : engine::Str(", ", name);
    }
    void Field(const char*, engine::RefListSlot&) override {}
    void Field(const char*, engine::AnimationCurve&) override {}
    void EnumField(const char*, int&, std::span<const char* const>) override {}
};

}  // namespace

WindowBase::WindowBase() = default;

WindowBase::WindowBase(Param param) : pendingParam_(std::move(param)) {}

WindowBase::WindowBase(std::string UIName, Param param)
    : requestedName_(std::move(UIName)), pendingParam_(std::move(param)) {}

WindowBase::~WindowBase() {
    // A kept window's layout calls back into it, so it goes with the window.
    if (kept_) engine::Destroy(mPanelRoot.Get());
    lifetime_.End();
}

UICtrlBase* WindowBase::FindCtrl(engine::GameObject& root) const {
    return root.GetComponent<UICtrlBase>();
}

// A name given to the constructor wins over className. StartLoad returns nothing, so success is
// read from mPanelRoot; the load callback must therefore have run before StartLoad returns, or the
// window counts as failed.
bool WindowBase::Build(std::string_view className) {
    std::string name = requestedName_.empty() ? std::string(className) : requestedName_;
    mStrUIName.clear();
    StartLoad(name, std::move(pendingParam_));
    if (!mPanelRoot) return false;
    OnCreated();
    return true;
}

void WindowBase::StartLoad(const std::string& UIName, Param param) {
    mStrUIName = UIName;
    mOpenParam = std::move(param);
    ResourcesMgr* resources = ResourcesMgr::GetInstance();
    // Leaves mPanelRoot unset, which Build reports as false.
    if (!resources) return;
    resources->LoadAsset(mStrUIName, [this](const std::optional<std::string>& layoutPath) {
        PanelLoadComplete(layoutPath);
    });
}

engine::GameObject* WindowBase::BindLayout(const std::string& layoutPath,
                                           engine::GameObject* parent) {
    engine::GameObject* root = engine::Layout::Instantiate(layoutPath, parent);
    if (!root) {
        engine::Log::Error(engine::Str("WindowBase: cannot build the layout of ", mStrUIName));
        return nullptr;
    }
    UICtrlBase* ctrl = FindCtrl(*root);
    if (!ctrl) {
        // Without its controller the window's controls are unknown: it would be a dead screen.
        engine::Log::Error(engine::Str("WindowBase: the layout ", layoutPath, " has no ",
                                       CtrlName(), " on its root"));
        engine::DestroyImmediate(root);
        return nullptr;
    }
    // A broken control path is a layout fault the layout test reports; the window stays shut
    // rather than open with dead controls.
    UnboundRefs unbound;
    // The visitor writes to no field, so this pass leaves the controller as the layout set it up.
    ctrl->Reflect(unbound);
    if (!unbound.names.empty()) {
        engine::Log::Error(engine::Str("WindowBase: ", layoutPath, ": ", CtrlName(),
                                       " misses its controls ", unbound.names));
        engine::DestroyImmediate(root);
        return nullptr;
    }
    // Reached only after both checks. The failure paths above destroy the layout and leave the
    // handles untouched.
    mPanelRoot = engine::Handle<engine::GameObject>(root);
    // The open and close animations scale the first child, not the root that carries the canvas. A
    // root without children gives a null handle, and the animations are then skipped.
    mAnimRoot =
        engine::Handle<engine::GameObject>(root->childCount() > 0 ? root->GetChild(0) : nullptr);
    mCtrlBase = engine::Handle<UICtrlBase>(ctrl);
    return root;
}

void WindowBase::PanelLoadComplete(const std::optional<std::string>& layoutPath) {
    GameUIManager* manager = GameUIManager::GetInstance();
    if (!layoutPath || !manager) return;
    if (!BindLayout(*layoutPath, &manager->gameObject())) return;
    // Not null here, since BindLayout succeeded; the code below uses it unchecked.
    UICtrlBase* ctrl = CtrlBase();
    UpdateLayoutLevel();
    if (ctrl->WindowOpenAnim == EWindowAnim::Scale && mAnimRoot) {
        engine::RectTransform& anim = mAnimRoot->transform();
        // Starts invisible and grows to full size over OpenAnimTime; OutBack overshoots slightly
        // before settling at 1.
        anim.localScale = {0, 0, 0};
        engine::DoScale(anim, 1.f, ctrl->OpenAnimTime).SetEase(engine::Ease::OutBack);
    }
    OnLoadSuccess();
    RefreshData();
    // Registration comes last, after both hooks have run on a bound layout.
    manager->AddUI(this);
}

// Uses the given layout path without asking ResourcesMgr. kept_ is set only once the layout is
// bound, so the destructor takes down a layout only for a window that was really built this way.
bool WindowBase::BuildKept(std::string_view name, const std::string& layoutPath,
                           engine::GameObject& parent) {
    mStrUIName = std::string(name);
    if (!BindLayout(layoutPath, &parent)) return false;
    kept_ = true;
    OnInit();
    return true;
}

void WindowBase::Show(Param param) {
    // Stored before OnShow, so the override reads the new record through OpenParam().
    mOpenParam = std::move(param);
    OnShow();
}

// The controller's priority picks the layer and the open order ranks windows inside it: priority
// 20 with open order 3 gives sortingLayer 20 and sortingOrder 3. Without a controller or canvas
// nothing changes.
void WindowBase::UpdateLayoutLevel() {
    UICtrlBase* ctrl = CtrlBase();
    engine::Canvas* canvas = ctrl ? ctrl->ctrlCanvas.Get() : nullptr;
    if (!canvas) return;
    // Screen-space canvases draw without a camera, so the UI camera has nothing to set here.
    canvas->overrideSorting = true;
    mSortingLayer = int(ctrl->WindowPriority);
    canvas->sortingLayer = mSortingLayer;
    canvas->sortingOrder = mOpenOrder;
}

void WindowBase::OnClickMaskArea() {
    if (ClickMaskAcion) ClickMaskAcion();
}

void WindowBase::SetOpenOrder(int order) {
    // Remembered even when there is no canvas yet; UpdateLayoutLevel applies it once the layout is
    // bound.
    mOpenOrder = order;
    if (UICtrlBase* ctrl = CtrlBase())
        if (engine::Canvas* canvas = ctrl->ctrlCanvas.Get()) canvas->sortingOrder = order;
}

EWindowAnim WindowBase::GetWindowOpenAnim() const {
    UICtrlBase* ctrl = CtrlBase();
    return ctrl ? ctrl->WindowOpenAnim : EWindowAnim::None;
}

EWindowAnim WindowBase::GetWindowCloseAnim() const {
    UICtrlBase* ctrl = CtrlBase();
    return ctrl ? ctrl->WindowCloseAnim : EWindowAnim::None;
}

void WindowBase::OnLoadSuccess() {
    UICtrlBase* ctrl = CtrlBase();
    if (ctrl && ctrl->m_UseMask) MaskScreenManager::GetInstance().Show(this, ctrl->m_MaskAlpha);
}

void WindowBase::OnClose() {
    // Without a manager its layouts are gone already; none is made just to close.
    if (GameUIManager* manager = GameUIManager::Peek()) manager->RemoveUI(this);
}

// Does nothing when the layout was never built, is gone, or is already being destroyed.
void WindowBase::Dispose() {
    engine::GameObject* root = mPanelRoot.Get();
    if (!root || root->IsDestroying()) return;
    UICtrlBase* ctrl = CtrlBase();
    if (ctrl && ctrl->WindowCloseAnim == EWindowAnim::Scale && mAnimRoot) {
        engine::RectTransform& anim = mAnimRoot->transform();
        // Closing starts from full size even if the opening animation was still running.
        anim.localScale = {1, 1, 1};
        // The completion callback holds a handle to the layout instead of this window, so the
        // window object may be dropped while the animation still plays.
        engine::Handle<engine::GameObject> layout(root);
        auto tween = engine::DoScale(anim, 0.f, ctrl->CloseAnimTime)
                         .SetEase(engine::Ease::InBack)
                         .OnComplete([layout] { engine::Destroy(layout.Get()); });
        // Without a running animation the layout would never go.
        if (tween.IsActive()) return;
    }
    engine::Destroy(root);
}

}  // namespace vumo::uiframework
