/*
 * Formats money, builds a looping tween and asks how many windows lie above the one chosen by the
 * user strategy. These jobs share no state. Both money texts use the same whole-number test and
 * the same choice of decimals, and differ only in when the form without decimals is allowed.
 */
#include "cashRedPacket/core/RedPacketUtils.h"

#include <cmath>
#include <cstdint>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "engine/core/Format.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

namespace {

// "F2" unless the amount in cents is a multiple of ten, computed in double precision (so 1.1,
// 110.00000000000001 cents, keeps two decimals).
std::string Decimals(double money) {
    // 2.5 is 250 cents, remainder 0, so "2.5"; 2.25 is 225 cents, remainder 5, so "2.25".
    return std::fmod(money * 100, 10) != 0 ? engine::Format("{0:F2}", money)
                                           : engine::Format("{0:F1}", money);
}

// NaN and the infinities make the difference NaN, which compares false, so they do not reach the
// int64_t casts.
bool IsWhole(double money) {
    return money - std::floor(money) == 0;
}

}  // namespace

std::string RedPacketUtils::GetMoneySHow(double money) {
    if (IsWhole(money)) return std::to_string(int64_t(money));
    return Decimals(money);
}

std::string RedPacketUtils::GetMoneySHow2(double money) {
    // 10 itself fails the first test and gives "10.0", while 11 gives "11".
    if (money > 10 && IsWhole(money)) return std::to_string(int64_t(money));
    return Decimals(money);
}

engine::SequenceRef RedPacketUtils::AddShakeAnim(engine::RectTransform& transform, int loopTime) {
    engine::SequenceRef sequence = engine::Tweens::Sequence();
    // Even steps turn to -7.5 and odd ones to 7.5, so the sixth ends at 7.5 and a seventh is
    // needed to come back to 0. One pass takes 7 x 0.1 s plus the 1 s pause, 1.7 s.
    for (int i = 0; i < 6; ++i) {
        float angle = animEuler * (i % 2 == 0 ? -0.5f : 0.5f);
        sequence.Append(engine::DoRotateZ(transform, angle, animTime));
    }
    sequence.Append(engine::DoRotateZ(transform, 0, animTime));
    sequence.AppendInterval(1);
    sequence.SetLoops(loopTime, engine::LoopType::Yoyo);
    sequence.SetTarget(engine::Handle<engine::Object>(&transform));
    return sequence;
}

bool RedPacketUtils::IsBackTopWindow() {
    const std::string strategy = CGBase::UserStrategy();
    const char* autoWindow = strategy == GCRegister::NEW_USER ? "Red2AutoWindow"
                             : strategy == GCRegister::C_USER ? "Red3AutoWindow"
                             : strategy == GCRegister::D_USER ? "Red4AutoWindow"
                                                              : nullptr;
    if (!autoWindow) return false;
    // Without a window manager no window lies above anything.
    auto* windows = uiframework::GameUIManager::Peek();
    return !windows || windows->GetLayerThanTNum(autoWindow) == 0;
}

}  // namespace vumo::cashRedPacket
