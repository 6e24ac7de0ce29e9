#include "cashRedPacket/ui/Red2ImageFrameAnim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace vumo::cashRedPacket {

void Red2ImageFrameAnim::Reflect(engine::FieldVisitor& v) {
    v.Field("sprites", sprites);
    v.Field("isAutoPlay", isAutoPlay);
    v.Field("isLoop", isLoop);
}

void Red2ImageFrameAnim::Awake() {
    image = engine::Handle<engine::Image>(GetComponent<engine::Image>());
}

void Red2ImageFrameAnim::Start() {
    if (isAutoPlay && !sprites.empty()) Play(isLoop ? -1 : 1, 1, false);
}

void Red2ImageFrameAnim::DoAnim(int loops, float passSeconds) {
    if (sprites.empty()) return;
    Play(loops, passSeconds, false);
}

void Red2ImageFrameAnim::DoAnimReverse(int loops, float passSeconds) {
    if (sprites.empty()) return;
    Play(loops, passSeconds, true);
}

void Red2ImageFrameAnim::Play(int loops, float passSeconds, bool reverse) {
    loopTime = loops;
    speed = passSeconds;
    isReverse = reverse;
    // Both directions take the frame count: it divides the pass time below.
    frame = int(sprites.size());
    count = reverse ? frame - 1 : 0;
    countTimer = 0;
    loopCount = 0;
    isPlay = true;
}

void Red2ImageFrameAnim::SetFrame(int _frame) {
    if (sprites.empty()) return;
    Show(std::clamp(_frame, 0, int(sprites.size()) - 1));
}

void Red2ImageFrameAnim::Show(int index) {
    if (index < 0 || index >= int(sprites.size())) return;
    engine::Image* target = image.Get();
    if (!target) return;
    // Only a new frame touches the image, so a steady frame costs no mesh rebuild.
    if (shown_ == index && target->sprite == sprites[size_t(index)]) return;
    shown_ = index;
    target->sprite = sprites[size_t(index)];
}

void Red2ImageFrameAnim::Update() {
    if (!isPlay) return;
    // The sprite list may have changed under a running play.
    if (sprites.empty()) {
        isPlay = false;
        return;
    }
    frame = std::clamp(frame, 1, int(sprites.size()));
    count = std::clamp(count, 0, frame - 1);
    countTimer += engine::Time::deltaTime();
    Show(count);
    if (countTimer > speed / float(frame)) {
        countTimer = 0;
        Step();
    }
}

void Red2ImageFrameAnim::Step() {
    bool endless = loopTime == -1;
    int last = frame - 1;
    if (!isReverse) {
        if (++count > last) {
            count = endless || loopCount < loopTime ? 0 : last;
            ++loopCount;
        }
    } else {
        if (--count < 0) {
            count = endless || loopCount < loopTime ? last : 0;
            ++loopCount;
        }
    }
    if (!endless && loopCount >= loopTime) OnAnimComplete();
}

void Red2ImageFrameAnim::OnAnimComplete() {
    isPlay = false;
    std::function<void()> action = std::move(completeAction);
    completeAction = nullptr;
    if (action) action();
}

}  // namespace vumo::cashRedPacket
