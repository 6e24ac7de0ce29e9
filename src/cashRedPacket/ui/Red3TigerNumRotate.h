#pragma once
// One digit reel of the strategy-"C" slot machine: an endless vertical strip of digit items that
// scrolls down by a speed curve through whole steps plus extra full turns and stops on a digit;
// the digit in the slot counts down by one per step.
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class Red3TigerNumRotateItem : public engine::Component {
public:
    engine::Ref<engine::Image> numIcon;
    engine::OptionalRef<engine::Text> numText;  // the digit drawn over its sprite
    int num = -1;
    bool isChose = false;
    int GetNum() const { return num; }
    // 0-9: that digit's sprite; anything else: the question mark, and a hidden random digit.
    void SetNum(int n);
    void SetChose(bool chose) { isChose = chose; }
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool shown_ = false;  // the sprite shows `num`
};

class Red3TigerNumRotate : public engine::Component {
public:
    // Keeps a curve that reads zero or below from stalling a spin.
    static constexpr float kMinSpeedFactor = 0.05f;

    engine::AnimationCurve _animationCurve;
    engine::RefList<Red3TigerNumRotateItem> moveChild;
    bool isSmallToBig = true;
    float moveSpeed = 4000;
    int extraCircle = 2;
    float listBottomPos = 0;
    float listTopPos = 0;
    bool isInit = false;
    bool isStart = false;
    int showNum = 0;
    int endNum = 0;
    float totalMove = 0;
    float currMoveCount = 0;

    void Awake() override;
    void FixedUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;

    void Init(int startNum, int extraCircle, float moveSpeed);
    void DoRotate(int endNum, std::function<void()> endCallBack);
    bool isRotateOver() const { return !isStart; }
    float numHeight() const;
    static int Lerp09(int n);
    // Moves the strip by `move` layout units (one tick's movement).
    void Advance(float move);
    Red3TigerNumRotateItem* Current() const { return currTigerNumRotateItem_.Get(); }

private:
    void FindCurrent();
    void Relabel();
    void Tick(float dt);
    engine::Handle<Red3TigerNumRotateItem> currTigerNumRotateItem_, lastTigerNumRotateItem_;
    std::function<void()> endCallBack_;
};

}  // namespace vumo::cashRedPacket
