#pragma once
// Wide screens (height at most 1.35 times the width) fit the canvas by height; taller ones blend
// width and height evenly.
#include "engine/core/Component.h"

class CanvasScaleFix : public engine::Component {
public:
    void Awake() override;
};
