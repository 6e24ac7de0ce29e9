#pragma once
// The flying reward icons: a stream of 5 to 9 icons (red packets, welfare points or gold) flies
// on curved paths from a start point to a target, pulsing the target on each arrival with the
// arrival sound; 1.5 s after the last launch the end action runs. AddMoney and AddGold fly to
// the newest cash or gold top bar and end with the balance broadcast that makes the bars count
// up. Made on first use from the layout "RedPacketRedMoveManager" and kept across scenes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/runtime/PublishedInstance.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace vumo::cashRedPacket {

enum class RedPacketMoveType { RedPacket = 0, FuLi = 1, Gold = 2 };

class RedPacketRedMoveManager : public engine::Component {
public:
    static constexpr int kMinIcons = 5, kMaxIcons = 9;
    static constexpr float kLaunchInterval = 0.1f;
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr int kPathPoints = 10;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.025f;

    static RedPacketRedMoveManager* Instance();
    static bool HasInstance() { return bool(instance_); }

    // Template icons, hidden; each flight copies them.
    engine::Ref<engine::GameObject> redPacket;
    engine::Ref<engine::GameObject> FuLi;
    engine::Ref<engine::GameObject> Gold;

    engine::Handle<engine::RectTransform> endPos;
    engine::Handle<engine::RectTransform> startPos;   // the current flight's own start, if any
    engine::Handle<engine::RectTransform> startPos2;  // the standing start (the toast's centre)
    engine::TweenRef scale;
    std::function<void()> endAcion;

    engine::RectTransform* GetStartPos() const;

    void AddMoney(std::function<void()> endAction);
    void AddGold(std::function<void()> endAction);
    void Move(engine::RectTransform* start, engine::RectTransform* end,
              std::function<void()> endAction, RedPacketMoveType type);
    void GoldMove(RedPacketMoveType type);
    void SetRedPacketStartTransform(engine::RectTransform* start);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    // Each flight keeps the target and end action it started with, so a later flight does not
    // take over an earlier one's landing or broadcast.
    engine::Routine GoldMoveHandler(RedPacketMoveType type,
                                    engine::Handle<engine::RectTransform> start,
                                    engine::Handle<engine::RectTransform> end,
                                    std::function<void()> endAction);
    void Launch(engine::GameObject& iconTemplate, engine::RectTransform& start,
                const engine::Handle<engine::RectTransform>& end);
    void Arrive(engine::GameObject* icon, const engine::Handle<engine::RectTransform>& end);
    engine::GameObject* TemplateOf(RedPacketMoveType type) const;

    static inline PublishedInstance<RedPacketRedMoveManager> instance_;
};

}  // namespace vumo::cashRedPacket
