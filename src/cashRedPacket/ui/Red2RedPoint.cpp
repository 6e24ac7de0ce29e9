/*
 * Shows or hides a badge by the count of its own kind. Awake subscribes to count changes, Start
 * reads the stored count, and both routes end in RefreshState. The two wheel kinds also get their
 * own sprite and a shake.
 */
#include "cashRedPacket/ui/Red2RedPoint.h"

#include <array>

#include "cashRedPacket/core/RedPacketUtils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

namespace {
// The array is sized by kKinds: one name too many fails to compile, while one too few leaves a
// null pointer at the end.
constexpr std::array<const char*, RedPointCounts::kKinds> kTypeNames{
    "nu",           "task1",         "task2",        "taskMoment",     "AllTask",
    "CountDownRed", "Red388Plane",   "Red3100Plane", "task2AndMoment", "Red4Sign",
    "Red4FuLi",     "Red4SevenSign", "Red4TenSign"};
}

void Red2RedPoint::Reflect(engine::FieldVisitor& v) {
    v.Field("redPoint", redPoint);
    v.Field("redPointCount", redPointCount);
    v.Field("_redPointType", _redPointType, kTypeNames);
    v.Field("_image", _image);
    v.Field("normalSprite", normalSprite);
    v.Field("red3WheelSprite", red3WheelSprite);
    v.Field("isShowNum", isShowNum);
}

void Red2RedPoint::Awake() {
    release_ = RedPointCounts::event.Subscribe(this, &Red2RedPoint::RefreshEvent);
    auto* image = _image.Get();
    if (!image) return;
    bool wheel = _redPointType == Red2RedPointType::Red388Plane ||
                 _redPointType == Red2RedPointType::Red3100Plane;
    // The sprite is set before SetNativeSize, which takes the size from it.
    image->sprite = wheel ? red3WheelSprite : normalSprite;
    image->SetNativeSize();
    if (wheel) shake_ = RedPacketUtils::AddShakeAnim(image->transform(), -1);
}

void Red2RedPoint::Start() {
    RefreshState(GetRedPointTypeNum(_redPointType));
}

void Red2RedPoint::OnDestroy() {
    if (release_) release_->Release();
    release_.reset();
    // The shake moves the image's transform, so it must not outlive the badge.
    shake_.Kill();
}

void Red2RedPoint::RefreshEvent(const Red2RedPointType& type, const int& num) {
    if (type == _redPointType) RefreshState(num);
}

void Red2RedPoint::RefreshState(int num) {
    engine::GameObject* badge = redPoint.Get();
    // Zero and negative counts hide the badge and leave its old text.
    if (num <= 0) {
        if (badge) badge->SetActive(false);
        return;
    }
    if (badge) badge->SetActive(true);
    if (auto* count = redPointCount.Get()) {
        // Without isShowNum the badge remains as a plain point.
        count->SetEnabled(isShowNum);
        count->text = std::to_string(num);
    }
}

}  // namespace vumo::cashRedPacket
