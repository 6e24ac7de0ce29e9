#include "framework/gameui/FpsDisplay.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FpsDisplay::Reflect(engine::FieldVisitor& v) {
    v.Field("updateInterval", updateInterval);
}

void FpsDisplay::Start() {
    lastTime_ = engine::Time::realtimeSinceStartup();
}

void FpsDisplay::Update() {
    ++frames_;
    double now = engine::Time::realtimeSinceStartup();
    double elapsed = now - lastTime_;
    if (elapsed < updateInterval) return;
    if (auto* label = GetComponent<engine::Text>())
        label->text = engine::Str("FPS：", int64_t(std::floor(frames_ / elapsed)));
    frames_ = 0;
    lastTime_ = now;
}
