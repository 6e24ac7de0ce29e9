/*
 * Moves the digit items down on each fixed step, wraps those that leave the bottom back to the
 * top, and relabels the neighbours of the item in the slot, so a few items look like an endless
 * strip. Init sets speed, extra turns and first digit; DoRotate turns a target digit into a
 * distance; FixedUpdate spends it through Tick and Advance until the callback runs. The final
 * digit follows from the movement alone, so the distance must fit the item spacing.
 */
#include "cashRedPacket/ui/Red3TigerNumRotate.h"

#include <cmath>

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "cashRedPacket/ui/RedPacketSoundManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace vumo::cashRedPacket {

void Red3TigerNumRotateItem::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("numIcon", numIcon);
    v.Field("numText", numText);
}

void Red3TigerNumRotateItem::SetNum(int n) {
    static constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const bool digit = n >= 0 && n <= 9;
    // A hidden digit may equal n while the sprite is still the question mark, so shown_ is tested
    // along with num.
    if (digit && n == num && shown_) return;
    shown_ = digit;
    // The question mark hides a random digit.
    num = digit ? n : engine::Random::Range(0, 9);
    RedPacketImageManager* images = RedPacketImageManager::Instance();
    if (engine::Image* image = numIcon.Get(); image && images)
        image->sprite = images->GetSpriteByNum(digit ? n : -1);
    if (engine::Text* text = numText.Get()) text->text = digit ? kDigits[n] : "?";
}

void Red3TigerNumRotate::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("_animationCurve", _animationCurve);
    v.Field("moveChild", moveChild);
    v.Field("isSmallToBig", isSmallToBig);
    v.Field("moveSpeed", moveSpeed);
    v.Field("extraCircle", extraCircle);
    v.Field("listTopPos", listTopPos);
}

void Red3TigerNumRotate::Awake() {
    // The strip's own height is the distance by which Advance wraps an item.
    listBottomPos = transform().size().y;
    Init(0, 2, 4000);
}

float Red3TigerNumRotate::numHeight() const {
    // Spacing between neighbours: with listTopPos 0, a height of 500 shared by 5 items gives 100
    // per step.
    return moveChild.empty() ? 0 : (listTopPos + listBottomPos) / float(moveChild.size());
}

int Red3TigerNumRotate::Lerp09(int n) {
    // The C++ remainder keeps the sign, so -1 % 10 is -1; adding 10 and reducing again gives 9,
    // and 10 gives 0.
    return ((n % 10) + 10) % 10;
}

void Red3TigerNumRotate::Init(int startNum, int circles, float speed) {
    extraCircle = circles;
    moveSpeed = speed;
    FindCurrent();
    // A startNum outside 0-9 leaves a random digit behind the question mark, and Relabel takes
    // that as showNum.
    if (Red3TigerNumRotateItem* current = Current()) current->SetNum(startNum);
    Relabel();
    isInit = true;
}

void Red3TigerNumRotate::FindCurrent() {
    // The item nearest the slot (one item height below the top) among those in the slot's
    // window. Taking the first one in the window can skip an item when two are in it, and the
    // reel then stops on the wrong digit.
    Red3TigerNumRotateItem* best = nullptr;
    float bestDistance = 0;
    for (size_t i = 0; i < moveChild.size(); ++i) {
        Red3TigerNumRotateItem* item = moveChild[i];
        if (!item) continue;
        const float h = item->transform().size().y;
        const float y = item->transform().anchoredPosition.y;
        // With h = 100 the window runs from -10 to -150 around the slot at -100. Items at -40 and
        // -140 are both inside; the second wins with a distance of 40 against 60.
        if (!(y < -0.1f * h && y > -1.5f * h)) continue;
        const float distance = std::fabs(y + h);
        if (!best || distance < bestDistance) {
            best = item;
            bestDistance = distance;
        }
    }
    if (!best || best == currTigerNumRotateItem_.Get()) return;
    // The first pick has no predecessor and stays silent; later each change of item ticks once.
    if (currTigerNumRotateItem_)
        RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem, 1);
    lastTigerNumRotateItem_ = currTigerNumRotateItem_;
    currTigerNumRotateItem_ = engine::Handle<Red3TigerNumRotateItem>(best);
}

void Red3TigerNumRotate::Relabel() {
    Red3TigerNumRotateItem* current = Current();
    if (!current) return;
    showNum = current->GetNum();
    const float y = current->transform().anchoredPosition.y;
    for (size_t i = 0; i < moveChild.size(); ++i) {
        Red3TigerNumRotateItem* item = moveChild[i];
        if (!item || item == current) continue;
        // The strip moves down, so the next digit comes from above and must be one lower: with 3
        // in the slot, items above get 2 and items below get 4.
        item->SetNum(Lerp09(item->transform().anchoredPosition.y > y ? showNum - 1 : showNum + 1));
    }
}

void Red3TigerNumRotate::DoRotate(int end, std::function<void()> endCallBack) {
    // A call during a spin is ignored, and its callback is dropped.
    if (isStart) return;
    endCallBack_ = std::move(endCallBack);
    endNum = end;
    // Counting down from 7 to 4 takes 3 steps, from 4 to 7 it takes 4 - 7 + 10 = 7. Equal digits
    // take a full turn of 10.
    int steps = showNum - endNum + (endNum >= showNum ? 10 : 0);
    if (!isSmallToBig) steps = 0;
    totalMove = numHeight() * float(steps + 10 * extraCircle);
    currMoveCount = 0;
    isStart = totalMove > 0;
    // With nothing to travel, as with no items, the callback runs at once so that a caller waiting
    // for it still goes on.
    if (!isStart && endCallBack_) endCallBack_();
}

void Red3TigerNumRotate::FixedUpdate() {
    if (!isInit || !isStart) return;
    Tick(engine::Time::fixedDeltaTime());
}

void Red3TigerNumRotate::Tick(float dt) {
    // The curve is read from 0.1 at the start, 0.6 halfway and close to 1.1 at the end. totalMove
    // is above 0 here because DoRotate sets isStart only then.
    const float p = (0.1f * totalMove + currMoveCount) / totalMove;
    float v = _animationCurve.Evaluate(p);
    // Written as a negated test so that a NaN from the curve also falls back to the minimum.
    if (!(v >= kMinSpeedFactor)) v = kMinSpeedFactor;
    float move = v * dt * moveSpeed;
    Red3TigerNumRotateItem* first = moveChild.empty() ? nullptr : moveChild[0];
    const float firstHeight = first ? first->transform().size().y : 0;
    // One tick moves at most one item, so no digit is skipped. (Taking the remainder instead
    // stalls the reel wherever the curve holds the speed just above one item per tick.)
    if (firstHeight > 0 && move > firstHeight) move = firstHeight;
    if (currMoveCount + move >= totalMove) {
        // The last move is cut to what is left, so the moves add up to totalMove and the item
        // comes to rest in the slot.
        move = totalMove - currMoveCount;
        currMoveCount = 0;
        isStart = false;
    } else {
        currMoveCount += move;
    }
    Advance(move);
    if (isStart) return;
    // A mismatch is only reported; the callback below still runs, so the owner is not left
    // waiting.
    if (showNum != endNum) {
        const std::string error = engine::Str("Red3TigerNumRotate Error", showNum, ":", endNum);
        engine::Log::Error(error);
        RedPacketGlobalConfig::ShowTips(error);
    }
    if (endCallBack_) {
        // Emptied before the call, because the callback may start a new spin that stores its own
        // callback here.
        auto callBack = std::move(endCallBack_);
        endCallBack_ = nullptr;
        callBack();
    }
}

void Red3TigerNumRotate::Advance(float move) {
    for (size_t i = 0; i < moveChild.size(); ++i) {
        Red3TigerNumRotateItem* item = moveChild[i];
        if (!item) continue;
        engine::RectTransform& t = item->transform();
        const float h = t.size().y;
        t.anchoredPosition.y -= move;
        // With h = 100 and a strip of 500, an item at -205 goes to 295, above the others.
        if (move >= 0 && t.anchoredPosition.y < -2 * h) t.anchoredPosition.y += listBottomPos;
        if (move < 0 && t.anchoredPosition.y > 0) t.anchoredPosition.y -= listBottomPos;
    }
    // The slot item is chosen after all items have moved, and labels follow from it; the other
    // order would number the neighbours around the old item.
    FindCurrent();
    Relabel();
}

}  // namespace vumo::cashRedPacket
