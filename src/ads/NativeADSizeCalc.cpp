/*
 * Turns the laid-out ad rectangle into whole screen pixels. Init registers the components and
 * instantiates the layout, and Awake publishes the component as the single instance and finds its
 * canvas. The getters measure afresh on each call using that canvas's scale factor, and give 0
 * when adRect is not set.
 */
#include "ads/NativeADSizeCalc.h"

#include <cmath>

#include "ads/AdManager.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIService.h"

namespace VumoGames::ad {
namespace {

engine::Vec2 ScreenSize() {
    if (auto* ui = engine::UIService::Find()) return ui->screenSize();
    return {720, 1280};
}

}  // namespace

void RegisterAdComponents() {
    if (!engine::ComponentFactory::Has("NativeADSizeCalc"))
        engine::ComponentFactory::Register<NativeADSizeCalc>("NativeADSizeCalc");
}

void NativeADSizeCalc::Init() {
    if (instance_) return;
    // Both registrations come before Instantiate, so the component types are known when the layout
    // is built.
    RegisterAdComponents();
    engine::RegisterUiComponents();
    if (!engine::Layout::Instantiate(kLayout))
        engine::Log::Error(engine::Str("NativeADSizeCalc: layout ", kLayout, " is missing"));
}

NativeADSizeCalc* NativeADSizeCalc::Instance() {
    // Init reports no result, so this can still return null, for instance when the layout is
    // missing.
    if (!instance_) Init();
    return instance_.Get();
}

void NativeADSizeCalc::Awake() {
    // A second copy destroys itself and returns before publishing, so the first stays the
    // instance.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_.Publish(this);
    // The topmost ancestor is marked, because a child is destroyed along with its parent.
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
    _canvas = GetComponent<engine::Canvas>();
    canvasScaler = GetComponent<engine::CanvasScaler>();
    // At 720 x 1280 the ratio is about 1.78, so the width is matched (0); at 768 x 1024 it is
    // about 1.33, under the limit, so the height is matched (1).
    engine::Vec2 screen = ScreenSize();
    // Wide screens match the height, tall ones the width.
    if (canvasScaler) canvasScaler->matchWidthOrHeight = screen.y / screen.x < 1.35f ? 1.f : 0.f;
}

void NativeADSizeCalc::OnDestroy() {
    instance_.Withdraw(this);
}

void NativeADSizeCalc::Reflect(engine::FieldVisitor& v) {
    v.Field("adRect", adRect);
    v.Field("fix", fix);
}

float NativeADSizeCalc::Scale() const {
    return _canvas ? _canvas->scaleFactor() : 1.f;
}

int NativeADSizeCalc::GetNaiveWidth() const {
    auto* slot = adRect.Get();
    // Canvas units times the scale, rounded down: 333 units at 1.5 make 499.5, which gives 499.
    return slot ? int(std::floor(slot->transform().size().x * Scale())) : 0;
}

int NativeADSizeCalc::GetNativeHeight() const {
    auto* slot = adRect.Get();
    return slot ? int(std::floor(slot->transform().size().y * Scale())) : 0;
}

int NativeADSizeCalc::GetNativeLeft() const {
    auto* slot = adRect.Get();
    if (!slot) return 0;
    engine::Vec3 at = slot->transform().position();
    NativeSlot placed =
        AdManager::ComputeNativeSlot({at.x, at.y}, slot->transform().size(), Scale(), ScreenSize());
    // A slot off the screen is only logged; its left edge is still returned.
    if (!placed.onScreen)
        engine::Log::Error(
            engine::Str("原生的播放位置可能有误！请及时修复", "(", at.x, ", ", at.y, ")"));
    return placed.left;
}

}  // namespace VumoGames::ad
