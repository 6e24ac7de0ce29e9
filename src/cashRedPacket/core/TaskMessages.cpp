/*
 * Binds the fields of the task-list, reward-claim and countdown-packet messages to their JSON keys
 * and sets the request paths for the first two. A request carries only its selectors, type and for
 * a claim also id, and the reply fills plain members. HandleResult then passes the balance of a
 * granted claim on to the login record.
 */
#include "cashRedPacket/core/TaskMessages.h"

namespace vumo::cashRedPacket {

void GCRed2Task::Map(engine::JsonMapper& m) {
    m("type", type);
    m("achieveList", achieveList);
    m("taskList", taskList);
    m("timeDownRedList", timeDownRedList);
    m("momentSignList", momentSignList);
}

CGRed2Task::CGRed2Task(int type) : type(type) {
    path = "achieve";
    isMultiPath = true;
}

void CGRed2Task::MapFields(engine::JsonMapper& m) {
    m("type", type);
}

void GCRed2GetTaskReward::Map(engine::JsonMapper& m) {
    m("tip", tip);
    m("bonusType", bonusType);
    m("gold", gold);
    m("bonusNum", bonusNum);
    m("nextMultipleRed", nextMultipleRed);
    m("currentMoney", currentMoney);
    m("currentGold", currentGold);
    m("result", result);
    m("countdownTimeRedList", countdownTimeRedList);
    // Text here, whereas GCRed2Task reads the same key into a vector of templates.
    m("momentSignList", momentSignList);
    m("hadAdShow", hadAdShow);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("type", type);
    m("exp", exp);
    m("surplusDailyRedCount", surplusDailyRedCount);
}

void GCRed2GetTaskReward::HandleResult() {
    if (!result) return;
    GCNewLogin& login = GCNewLogin::Kept();
    // One balance is updated per claim: money for bonusType 0, gold for any other value.
    // GetRewardNum is narrower and reads gold for 1 alone, so the two tests are not
    // interchangeable.
    if (bonusType != 0)
        login.SetCurrentGold(currentGold, false);
    else
        login.SetCurrentMoney(currentMoney, false);
}

CGRed2GetTaskReward::CGRed2GetTaskReward(int type, int id) : type(type), id(id) {
    path = "target/reward";
    isMultiPath = true;
}

void CGRed2GetTaskReward::MapFields(engine::JsonMapper& m) {
    m("type", type);
    m("id", id);
}

void GCRed3CountRed::Map(engine::JsonMapper& m) {
    m("singleASurplusCount", singleASurplusCount);
    m("singleBSurplusCount", singleBSurplusCount);
    m("redMoney", redMoney);
    m("currentMoney", currentMoney);
    m("nextMultipleRed", nextMultipleRed);
    m("downTimeRed", downTimeRed);
}

// Sends 4 unless the caller has changed type, as the constructor leaves the member's initial value
// in place.
void CGRed3CountRed::MapFields(engine::JsonMapper& m) {
    m("type", type);
}

}  // namespace vumo::cashRedPacket
