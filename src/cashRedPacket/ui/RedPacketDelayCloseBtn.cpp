/*
 * Shows a countdown in place of a close button and swaps the two when it runs out. Awake hides all
 * three objects and then starts a count of three; a later StartCount stops the running routine,
 * held in count_, and begins again.
 */
#include "cashRedPacket/ui/RedPacketDelayCloseBtn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;

void RedPacketDelayCloseBtn::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("allCloseObj", allCloseObj);
    v.Field("numCount", numCount);
    v.Field("closeBtn", closeBtn);
}

void RedPacketDelayCloseBtn::Awake() {
    SetActive(allCloseObj, false);
    SetActive(numCount, false);
    SetActive(closeBtn, false);
    StartCount(3);
}

void RedPacketDelayCloseBtn::StartCount(int time) {
    StopRoutine(count_);
    SetActive(allCloseObj, true);
    SetActive(numCount, true);
    SetActive(closeBtn, false);
    count_ = StartRoutine(Count(time), "RedPacketDelayCloseBtn.Count");
}

engine::Routine RedPacketDelayCloseBtn::Count(int time) {
    // From 3 the label reads 3, 2, 1, one second each; zero or less goes straight to the button.
    while (time > 0) {
        vumo::uiframework::SetText(numCount, std::to_string(time));
        co_await engine::WaitSeconds{1.f};
        --time;
    }
    // Cleared first, because ShowClose stops count_ and would otherwise stop the routine that is
    // calling it.
    count_ = {};
    ShowClose();
}

void RedPacketDelayCloseBtn::ShowClose() {
    StopRoutine(count_);
    SetActive(allCloseObj, true);
    SetActive(closeBtn, true);
    SetActive(numCount, false);
}

void RedPacketDelayCloseBtn::AddCloseAction(std::function<void()> action) {
    engine::Button* button = closeBtn.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace vumo::cashRedPacket
