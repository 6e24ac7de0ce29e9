// The task lists (daily tasks, achievements, moment sign-ins) and the red points they decide.
#include <algorithm>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {

namespace {

using Kind = Red2RedPointType;

// Only state 1 counts, so states 1, 0, 1 give 2 and an empty list gives 0.
int Claimable(const std::vector<TaskTemplate>& tasks) {
    return int(std::count_if(tasks.begin(), tasks.end(),
                             [](const TaskTemplate& t) { return t.state == 1; }));
}

}  // namespace

// The kept request doubles as the mark that the handler is registered: the first call creates
// both, later calls only send again. Resetting the pointer between calls would add a second
// handler for the same type, and each reply would then be handled twice.
void GlobalRedPacketManager::RequestTaskList(std::shared_ptr<CGRed2Task>& kept, int type) {
    if (!kept) {
        kept = std::make_shared<CGRed2Task>(type);
        // One standing handler per list for the manager's life: every GCRed2Task reaches all
        // of them, and each takes only its own type.
        AddMessageEvent<GCRed2Task>(
            [self = engine::Handle<GlobalRedPacketManager>(this), type](GCRed2Task& reply) {
                // The handler stays registered, so the manager is looked up afresh for each reply
                // and may be gone by then.
                GlobalRedPacketManager* manager = self.Get();
                if (!manager || reply.type != type) return;
                // Type 3 lands in the last branch, as would any new type, so a fourth list needs
                // its own branch here.
                if (type == 1)
                    manager->ReceiveTaskTemplate(reply);
                else if (type == 2)
                    manager->ReceiveAchieveTemplate(reply);
                else
                    manager->ReceiveMomentSignTemplate(reply);
            },
            true);
    }
    kept->SendMessage(5000);
}

void GlobalRedPacketManager::RequestEveryDayTaskInfo() {
    RequestTaskList(taskMsg, 1);
}

void GlobalRedPacketManager::RequestAchieveInfo() {
    RequestTaskList(achieveMsg, 2);
}

void GlobalRedPacketManager::RequestMomentInfo() {
    RequestTaskList(momentMsg, 3);
}

void GlobalRedPacketManager::ReceiveTaskTemplate(const GCRed2Task& reply) {
    GCRed2Task::TaskTemplates = reply.taskList;
    // Must come before the sum below, which reads task2 back. With task2 at 2, task1 at 1 and
    // taskMoment at 1, AllTask becomes 4.
    RefreshTaskRedPoint();
    RedPointCounts::Set(Kind::AllTask, RedPointCounts::Get(Kind::task2) +
                                           RedPointCounts::Get(Kind::task1) +
                                           RedPointCounts::Get(Kind::taskMoment));
    TaskTemplateRefresh.BroadCastEvent(1);
}

void GlobalRedPacketManager::ReceiveAchieveTemplate(const GCRed2Task& reply) {
    GCRed2Task::AchieveTemplates = reply.achieveList;
    const int claimable = Claimable(GCRed2Task::AchieveTemplates);
    // Achievements have no part in task2AndMoment, so only task1 and the total change here.
    RedPointCounts::Set(Kind::task1, claimable);
    RedPointCounts::Set(Kind::AllTask, claimable + RedPointCounts::Get(Kind::task2) +
                                           RedPointCounts::Get(Kind::taskMoment));
    TaskTemplateRefresh.BroadCastEvent(2);
}

void GlobalRedPacketManager::ReceiveMomentSignTemplate(const GCRed2Task& reply) {
    GCRed2Task::MomentSignTemplates = reply.momentSignList;
    TaskTemplateRefresh.BroadCastEvent(3);
    RefreshMomentSignRedPoint();
}

void GlobalRedPacketManager::RefreshTaskRedPoint() {
    // The moment sign-in refresh also calls this, possibly before a daily list has arrived; the
    // counts then stay as they are.
    if (GCRed2Task::TaskTemplates.empty()) return;
    RedPointCounts::Set(Kind::task2, Claimable(GCRed2Task::TaskTemplates));
    RedPointCounts::Set(Kind::task2AndMoment,
                        RedPointCounts::Get(Kind::task2) + RedPointCounts::Get(Kind::taskMoment));
}

void GlobalRedPacketManager::RefreshMomentSignRedPoint() {
    // The open entry is recomputed from scratch, so a stale one never outlives its hour.
    momentCanSignCount = 0;
    canSignTemplate.reset();
    if (CGBase::UserStrategy() != GCRegister::NEW_USER) return;
    // Which entries are signed comes from the login record; without one nothing is decided.
    if (!gcNewLogin) {
        engine::Log::Warning("moment sign-in red point: no login record yet");
        return;
    }
    const std::vector<MomentSignTemplate>& moments = GCRed2Task::MomentSignTemplates;
    const int hour = engine::ToLocal(engine::NowMillis()).hour;
    for (size_t i = 0; i < moments.size(); ++i) {
        const bool last = i + 1 == moments.size();
        // An entry is open from its own hour until the next entry's, and the last one until
        // midnight, so the list has to be in ascending order. With moments 8, 12 and 18 at hour
        // 13, only the entry for 12 passes; at hour 7 none does.
        const bool open = hour >= moments[i].moment && (last || hour < moments[i + 1].moment);
        if (open && !gcNewLogin->isMomentHaveSign(moments[i].id)) {
            momentCanSignCount = 1;
            canSignTemplate = moments[i];
        }
    }
    // This still adds the old taskMoment into task2AndMoment, so that sum is written again below,
    // after taskMoment has its new value.
    RefreshTaskRedPoint();
    RedPointCounts::Set(Kind::taskMoment, momentCanSignCount);
    RedPointCounts::Set(Kind::task2AndMoment,
                        RedPointCounts::Get(Kind::task2) + momentCanSignCount);
    // The base here is the login record's redPoint, not task1 plus task2 as in the other two
    // lists; whichever refresh runs last sets AllTask.
    RedPointCounts::Set(Kind::AllTask, gcNewLogin->redPoint + momentCanSignCount);
}

}  // namespace vumo::cashRedPacket
