#pragma once
// Something that plays an animation in loops and can be stopped or put on a frame.
namespace vumo::cashRedPacket {

class IAnim {
public:
    virtual ~IAnim() = default;
    // `loopTime` passes (-1 endless), `_speed` seconds per pass.
    virtual void DoAnim(int loopTime, float _speed) = 0;
    virtual void StopAnim() = 0;
    virtual void KillAnim() = 0;
    virtual void SetFrame(int _frame) = 0;
};

}  // namespace vumo::cashRedPacket
