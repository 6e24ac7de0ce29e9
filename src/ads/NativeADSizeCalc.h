#pragma once
// Measures the native ad's slot: a persistent canvas (layout "NativeADSizeCalc") with a scaler
// and the slot rectangle, giving the slot's size and left edge in screen pixels.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "framework/runtime/PublishedInstance.h"

namespace engine {
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace VumoGames::ad {

class NativeADSizeCalc : public engine::Component {
public:
    static constexpr const char* kLayout = "NativeADSizeCalc";

    // Builds the layout once; Instance() does it when there is none.
    static void Init();
    static NativeADSizeCalc* Instance();

    engine::Ref<engine::GameObject> adRect;
    float fix = 1.7777778f;

    int GetNaiveWidth() const;
    int GetNativeHeight() const;
    int GetNativeLeft() const;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    float Scale() const;

    engine::Canvas* _canvas = nullptr;
    engine::CanvasScaler* canvasScaler = nullptr;
    static inline PublishedInstance<NativeADSizeCalc> instance_;
};

// Registers the ad components with the component factory (safe to call again).
void RegisterAdComponents();

}  // namespace VumoGames::ad
