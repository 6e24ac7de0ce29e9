#pragma once
// The UI's frame work: pointer and text input in PreUpdate, canvas sizing and layout in
// LateUpdate, drawing the canvases in Render. Also the input helpers tests drive screens with.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Canvas;
class Renderer;

class UIService : public Service {
public:
    explicit UIService(Vec2 screenSize = {720, 1280});
    ~UIService() override;
    // The running engine's UI service, or null.
    static UIService* Find();

    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    void SetRenderer(Renderer* renderer) {
        renderer_ = renderer;
        redraw_ = true;
    }
    // The next frame is drawn even if nothing changed (the window was exposed or resized).
    void RequestRedraw() { redraw_ = true; }
    Renderer* renderer() const { return renderer_; }
    Color clearColor = Color::Black();
    EventSystem& events() { return events_; }

    // Queued; handled at the start of the next frame, in order.
    void InjectPointer(PointerEvent event);
    void InjectText(std::string_view utf8);
    void InjectBackspace(int count = 1);
    void InjectSubmit();
    void InjectEditKey(EditKey key);
    // The platform's back action (Escape on the desktop, a phone's back button): onBack runs
    // at the start of the next frame.
    void InjectBack() { backPending_ = true; }
    UiEvent<> onBack;
    // Pointer events and the typing (text and editing keys, in order) of one Platform::Poll.
    void InjectPlatformEvents(const PlatformEvents& events);

    // Test helpers. Tap presses and releases at the object's centre in the next frame; it
    // returns false (and logs) when that point would hit something else or nothing.
    bool Tap(GameObject* go);
    // By path from a root of any loaded scene ("Canvas/Panel/OkButton").
    bool Tap(std::string_view path);
    // Presses at the centre next frame, moves by `delta` over `frames` frames, releases on
    // the frame after.
    bool Drag(GameObject* go, Vec2 delta, int frames = 5);
    GameObject* HitTest(Vec2 logicalPosition) { return events_.Raycast(logicalPosition); }
    // World centre of an object's rectangle.
    static Vec2 CenterOf(const GameObject& go);

    // Sizes root canvases to the screen (through their CanvasScaler when they have one).
    void UpdateRootCanvases();
    // Root canvas sizing and layout now (the frame does it in LateUpdate).
    void RebuildLayout();
    // The frame's geometry, canvases in sort order; usable without a renderer.
    void BuildDrawList(DrawList& list);
    const DrawList& lastDrawList() const { return drawList_; }

    void PreUpdate() override;
    void LateUpdate() override;
    void Render() override;
    void Shutdown() override;

private:
    struct Queued {
        PointerEvent event;
        int frame;
    };
    struct TextOp {
        enum class Kind { Text, Backspace, Submit, Key } kind;
        std::string text;
        EditKey key = EditKey::Delete;
    };
    void Enqueue(PointerEvent e, int frame);
    bool CheckTarget(GameObject* go, Vec2& at, const char* what);
    void DrawNode(const GameObject& go, WalkContext ctx, const GameObject* root, DrawList& list);

    Vec2 screenSize_;
    Renderer* renderer_ = nullptr;
    EventSystem events_;
    std::vector<Queued> queue_, processing_;
    std::vector<TextOp> textOps_, textProcessing_;
    int frame_ = 0;
    std::vector<Canvas*> canvases_;
    DrawList drawList_;
    DrawList drawnList_;  // what the renderer shows now
    bool redraw_ = true;
    bool backPending_ = false;
};

// Registers every UI component type with the component factory (safe to call again).
void RegisterUiComponents();
// Adds the UI service to the engine and registers the UI components.
UIService& InstallUi(Engine& engine, Vec2 screenSize = {720, 1280});

}  // namespace engine
