#pragma once
// Tasks and timed packets: the task lists, the claim of a task, moment sign-in or countdown
// packet, and the strategy-"C" countdown packet.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"

namespace vumo::cashRedPacket {

class GCRed2Task : public GCMessage<GCRed2Task> {
public:
    int type = 0;
    std::vector<TaskTemplate> achieveList;
    std::vector<TaskTemplate> taskList;
    std::vector<TimeDownTemplate> timeDownRedList;
    std::vector<MomentSignTemplate> momentSignList;
    void Map(engine::JsonMapper& m);

    static inline std::vector<TaskTemplate> AchieveTemplates;
    static inline std::vector<TaskTemplate> TaskTemplates;
    static inline std::vector<TimeDownTemplate> TimeDownTemplates;
    static inline std::vector<MomentSignTemplate> MomentSignTemplates;
};

class CGRed2Task : public CGMessage<CGRed2Task, GCRed2Task> {
public:
    explicit CGRed2Task(int type = 0);
    int type = 0;  // 1 daily tasks, 2 achievements, 3 moment sign-ins

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCRed2GetTaskReward : public GCMessage<GCRed2GetTaskReward> {
public:
    std::string tip;
    int bonusType = 0;
    int gold = 0;
    double bonusNum = 0;
    double nextMultipleRed = 0;
    // Balances and welfare values the reply does not carry well-formed stay out of range, so
    // they are not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    int64_t currentGold = -1;
    bool result = false;
    std::string countdownTimeRedList;
    std::string momentSignList;
    int hadAdShow = 0;
    int welfareLevel = -1;
    int welfareExp = -1;
    int type = 0;
    double exp = 0;
    int surplusDailyRedCount = 0;
    void Map(engine::JsonMapper& m);
    double GetRewardNum() const { return bonusType == 1 ? gold : bonusNum; }
    void HandleResult();
    // A moment sign-in or countdown packet claim: stores what the server granted; true when
    // the reward is to be shown. A refused claim (`result` false) changes nothing, and one
    // that carries a tip shows it as a toast instead of the reward.
    bool ApplyClaim();
};

class CGRed2GetTaskReward : public CGMessage<CGRed2GetTaskReward, GCRed2GetTaskReward> {
public:
    CGRed2GetTaskReward(int type = 0, int id = 0);
    int type = 0;
    int id = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCRed2UpdateTask : public GCMessage<GCRed2UpdateTask> {
public:
    void Map(engine::JsonMapper&) {}
};

// Has no path and no sender.
class CGRed2UpdateTask : public CGMessage<CGRed2UpdateTask, GCRed2UpdateTask> {};

class GCRed3CountRed : public GCMessage<GCRed3CountRed> {
public:
    int singleASurplusCount = 0;
    int singleBSurplusCount = 0;
    double redMoney = 0;
    // Not taken unless the reply carries a well-formed balance.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    double nextMultipleRed = 0;
    std::string downTimeRed;
    void Map(engine::JsonMapper& m);
};

class CGRed3CountRed : public CGMessage<CGRed3CountRed, GCRed3CountRed> {
public:
    CGRed3CountRed() { path = "c/target/reward"; }
    int type = 4;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

}  // namespace vumo::cashRedPacket
