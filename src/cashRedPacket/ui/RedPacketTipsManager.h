#pragma once
// The toast every subsystem shows its short messages with: a text on a dark backing that fades
// in, stays and fades out, 1.3 s in all. One toast at a time: a message asked for while one
// shows is dropped, not queued. The first one in a scene is kept across scene loads; a later
// duplicate removes itself.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"

namespace vumo::cashRedPacket {

class RedPacketTipsManager : public engine::Component {
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kStayTime = 1.f;  // from the start until the fade-out begins
    static constexpr float kBackingAlpha = 0.8f;
    static constexpr float kLineHeight = 100;

    // None until a scene has provided one.
    static RedPacketTipsManager* Instance() { return instance.Get(); }
    // Receives the toast's red-point centre when the kept toast wakes: the flying reward
    // icons start from there.
    static inline std::function<void(engine::GameObject*)> redPointCenterSink;

    float tipsWidth = 900;
    engine::Ref<engine::Text> _tips;
    engine::Ref<engine::Image> _tipsFather;  // behind it
    engine::Ref<engine::GameObject> redPointCenter;

    void ShowTips(std::string_view s);
    bool IsPlaying() const { return _tipIsPlaying; }

    // tipsWidth wide; 100 high, doubled for each further tipsWidth of text, the text being
    // fontSize wide per character.
    static engine::Vec2 BackingSize(std::string_view s, int fontSize, float tipsWidth);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool _tipIsPlaying = false;
    static inline PublishedInstance<RedPacketTipsManager> instance;
};

}  // namespace vumo::cashRedPacket
