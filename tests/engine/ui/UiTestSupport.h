#pragma once
// A headless engine with the UI service on the manual clock, and builders for small screens.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIService.h"

namespace engine::test {

class UiTest : public ::testing::Test {
protected:
    Engine engine{{.manualClock = true}};
    UIService& ui = InstallUi(engine);
    GameObject* canvas = MakeCanvas("Canvas");

    static GameObject* MakeCanvas(std::string name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(std::move(name));
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // An object whose rectangle is `r` in its parent's space, measured from the parent's
    // bottom-left corner.
    static GameObject* Box(std::string name, GameObject* parent, Rect r) {
        GameObject* go = GameObject::Create(std::move(name), parent);
        RectTransform& t = go->transform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        return go;
    }
    static Image* ImageBox(std::string name, GameObject* parent, Rect r,
                           Color color = Color::White()) {
        Image* img = Box(std::move(name), parent, r)->AddComponent<Image>();
        img->color = color;
        return img;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.f / 60);
    }
    // World rectangle of an object (axis-aligned).
    static Rect WorldRect(const GameObject* go) {
        Vec2 c[4];
        go->transform().GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    void Pointer(PointerEvent::Type type, Vec2 at) { ui.InjectPointer({type, at, 0}); }
};

}  // namespace engine::test
