#pragma once
// A sprite-sequence animation on the image of its object: plays the sprites forward or
// backward, a number of passes or endlessly, and runs a completion action once at the end.
#include <functional>
#include <string>
#include <vector>

#include "cashRedPacket/ui/IAnim.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

namespace vumo::cashRedPacket {

class Red2ImageFrameAnim : public engine::Component, public IAnim {
public:
    std::vector<std::string> sprites;  // sprite sources
    int frame = 0;                     // frames of the current play
    bool isAutoPlay = false;
    bool isLoop = false;
    engine::Handle<engine::Image> image;
    std::function<void()> completeAction;
    bool isPlay = false;
    int loopTime = 1;  // -1 endless
    float speed = 1;   // seconds per pass through all frames
    bool isReverse = false;
    int count = 0;  // the frame shown
    float countTimer = 0;
    int loopCount = 0;

    void DoAnim(int loopTime, float _speed) override;
    void DoAnimReverse(int loopTime, float _speed);
    void StopAnim() override { isPlay = false; }
    void KillAnim() override { isPlay = false; }
    void SetFrame(int _frame) override;
    // Replaces the one completion action.
    void AddCompleteAction(std::function<void()> action) { completeAction = std::move(action); }
    void OnAnimComplete();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Play(int loops, float passSeconds, bool reverse);
    void Show(int index);
    void Step();
    int shown_ = -1;
};

}  // namespace vumo::cashRedPacket
