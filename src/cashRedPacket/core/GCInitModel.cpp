/*
 * Maps the server's reward tables from JSON and answers questions about withdrawal tiers by the
 * player's strategy. One shared instance is kept: gcInitModel hands it out, filling in a
 * placeholder when there is none, and SetGcInitModel swaps in the loaded tables. A separate flag
 * records the load, since the placeholder is not null either. The strategy is looked up at each
 * call, so the same tier can give another id, tip or visibility after the strategy changes.
 */
#include "cashRedPacket/core/GCInitModel.h"

#include "cashRedPacket/core/CGRegister.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket {
namespace {

std::shared_ptr<GCInitModel>& Kept() {
    static std::shared_ptr<GCInitModel> kept;
    return kept;
}
bool& LoadSuccess() {
    static bool loaded = false;
    return loaded;
}
bool StrategyIs(std::string_view letter) {
    return CGBase::UserStrategy() == letter;
}

}  // namespace

// The quoted keys are the names in the JSON and must match it; the members may be renamed freely.
void NewCash1Template::Map(engine::JsonMapper& m) {
    m("id", id);
    m("cashId", cashId);
    m("conditionType0", conditionType0);
    m("conditionValue0", conditionValue0);
    m("conditionType1", conditionType1);
    m("conditionValue1", conditionValue1);
    m("cashAmount", cashAmount);
    m("needClock", needClock);
    m("cashType", cashType);
    m("surplusCount", surplusCount);
}

// Compare tiers through this, not through id: a tier with id 3 and cashId 12 is 12 under strategy
// "C" and 3 under the others.
int NewCash1Template::GetId() const {
    return StrategyIs(GCRegister::C_USER) ? cashId : id;
}

// Strategy "D" lists only types 1 and 2, which leaves out the type 4 tier that
// GetDTenSignCashTemplate looks for. Other strategies list every tier.
bool NewCash1Template::isShowInWithdrawWindow() const {
    if (!StrategyIs(GCRegister::D_USER)) return true;
    return cashType == 1 || cashType == 2;
}

// Only strategy "D" uses the count from the tables; elsewhere a tier always reports one left.
int NewCash1Template::GetSurplusCount() const {
    return StrategyIs(GCRegister::D_USER) ? surplusCount : 1;
}

// Goes by the amount, not by conditionType1 or conditionValue1. Both bounds are included: 1 and
// 100 yuan get the tip, 0.5 yuan gets an empty string.
std::string NewCash1Template::GetCondition1Tips() const {
    if (StrategyIs(GCRegister::D_USER) && cashAmount >= 1 && cashAmount <= 100) return "新人专享";
    return {};
}

// Strategy "C" words the tip from conditionType0 and its value, "D" leaves it to GetCondition1Tips
// and may return an empty string, and the rest go by cashType.
std::string NewCash1Template::GetTips() const {
    std::string strategy = CGBase::UserStrategy();
    if (strategy == GCRegister::C_USER) {
        switch (conditionType0) {
            case 3:
                return "无限制";
            case 1:
                return engine::Str("通", conditionValue0, "关");
            case 2:
                return engine::Str(conditionValue0, "日打卡");
            default:
                // Remaining types are read as days since registration: a value of 2 gives the
                // next-day text, 7 gives "注册7天".
                return conditionValue0 == 2 ? std::string("次日")
                                            : engine::Str("注册", conditionValue0, "天");
        }
    }
    if (strategy == GCRegister::D_USER) return GetCondition1Tips();
    if (cashType == 2) return engine::Str(needClock, "天打卡");
    if (cashType == 1) return "新手专属";
    return "无限制";
}

void CashDrawTemplate::Map(engine::JsonMapper& m) {
    m("id", id);
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("desc", desc);
}

void NewDrawTemplate::Map(engine::JsonMapper& m) {
    m("id", id);
    m("bonusNum", bonusNum);
    m("desc", desc);
    m("bonusType", bonusType);
}

void NewSignTemplate::Map(engine::JsonMapper& m) {
    m("id", id);
    m("rewardNum", rewardNum);
}

void ExchangeCashTemplate::Map(engine::JsonMapper& m) {
    m("id", id);
    m("needPassCount", needPassCount);
}

void SingleDrawTemplate::Map(engine::JsonMapper& m) {
    m("areaId", areaId);
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("desc", desc);
    m("abroadDesc", abroadDesc);
}

void CDrawConstantTemplate::Map(engine::JsonMapper& m) {
    m("single88DrawDurationTime", single88DrawDurationTime);
    m("single100DrawDurationTime", single100DrawDurationTime);
    m("maxSingle100DrawCount", maxSingle100DrawCount);
    m("maxSingle88DrawCount", maxSingle88DrawCount);
    m("maxCapsuleCount", maxCapsuleCount);
    m("maxDownRedCount", maxDownRedCount);
    m("dMaxSingle100Count", dMaxSingle100Count);
}

// Strategy "D" has a cap of its own in the same table, so read the limit here rather than from
// either field.
int CDrawConstantTemplate::GetMax100DrawCount() const {
    return StrategyIs(GCRegister::D_USER) ? dMaxSingle100Count : maxSingle100DrawCount;
}

void DTurntableTemplate::Map(engine::JsonMapper& m) {
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("desc", desc);
}

void DSevenDaySignTemplate::Map(engine::JsonMapper& m) {
    m("bonusType", bonusType);
    m("icon", icon);
    m("bonusNum", bonusNum);
}

void DTenDaySignTemplate::Map(engine::JsonMapper& m) {
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
}

void DWelfareConstantTemplate::Map(engine::JsonMapper& m) {
    m("welfareLimit1", welfareLimit1);
    m("welfareLimit2", welfareLimit2);
}

void DWelfareLevelTemplate::Map(engine::JsonMapper& m) {
    m("id", id);
    m("nextLevelExp", nextLevelExp);
    m("bonusNum", bonusNum);
}

void TaskTemplate::Map(engine::JsonMapper& m) {
    m("bonusNum", bonusNum);
    m("bonusType", bonusType);
    m("desc", desc);
    m("excelId", excelId);
    m("state", state);
    m("targetId", targetId);
    m("targetNum", targetNum);
    m("unclockNum", unclockNum);
    m("finishNum", finishNum);
    m("targetType", targetType);
    m("taskId", taskId);
    m("achieveId", achieveId);
    m("showWithDraw", showWithDraw);
    m("bonusNum2", bonusNum2);
}

// The result does not follow the numeric order of state: 2 gives 1, 1 gives -1, and everything
// else, 0 included, gives 0.
int TaskTemplate::GetPower() const {
    switch (state) {
        case 1:
            return -1;
        case 2:
            return 1;
        default:
            return 0;
    }
}

// Only bonusType 1 is shown as gold, as in isGoldReward; every other type is shown as yuan.
std::string TaskTemplate::GetShowBonusNum() const {
    return engine::Str(bonusNum, bonusType == 1 ? "金币" : "元");
}

void TimeDownTemplate::Map(engine::JsonMapper& m) {
    m("bonusNum", bonusNum);
    m("countTime", countTime);
    m("id", id);
}

void MomentSignTemplate::Map(engine::JsonMapper& m) {
    m("bonusNum", bonusNum);
    m("id", id);
    m("moment", moment);
}

// The lists rely on the Map of their element types. The two constants blocks are optional and
// empty in the placeholder, so test them before use.
void GCInitModel::Map(engine::JsonMapper& m) {
    m("cashDrawPage", cashDrawPage);
    m("newSignPage", newSignPage);
    m("newDrawPage", newDrawPage);
    m("cashPage", cashPage);
    m("cashChance", cashChance);
    m("singleADraw", singleADraw);
    m("singleBDraw", singleBDraw);
    m("constants", constants);
    m("cashConditionDesc", cashConditionDesc);
    m("dTurntableTemplate", dTurntableTemplate);
    m("sevenDaysSignPage", sevenDaysSignPage);
    m("tenDaysSignPage", tenDaysSignPage);
    m("welfareConstants", welfareConstants);
    m("welfareLevelInfo", welfareLevelInfo);
}

GCInitModel& GCInitModel::gcInitModel() {
    std::shared_ptr<GCInitModel>& kept = Kept();
    // The placeholder has default-built rows, so code that indexes these five pages by position
    // finds entries before the load. Its other lists stay empty.
    if (!kept) {
        kept = std::make_shared<GCInitModel>();
        kept->cashPage.resize(6);
        kept->newDrawPage.resize(8);
        kept->newSignPage.resize(7);
        kept->cashDrawPage.resize(8);
        kept->cashChance.resize(3);
    }
    // The manager throttles these asks.
    std::shared_ptr<GCInitModel> hold = kept;
    if (!LoadSuccess()) tablesWanted.BroadCastEvent();
    return *hold;
}

// The old model is released here, so do not hold references or tier pointers from it across this
// call. A null model counts as not loaded, and the next gcInitModel call builds a placeholder
// again.
void GCInitModel::SetGcInitModel(std::shared_ptr<GCInitModel> model) {
    Kept() = std::move(model);
    LoadSuccess() = Kept() != nullptr;
}

bool GCInitModel::isLoadSuccess() {
    return LoadSuccess();
}

void GCInitModel::Reset() {
    Kept().reset();
    LoadSuccess() = false;
}

// Under "D" without a registration reply this falls back to the instance's own tiers. The result
// is a reference, so edits reach whichever table was chosen.
std::vector<NewCash1Template>& GCInitModel::GetCashPage() {
    if (StrategyIs(GCRegister::D_USER) && GCRegister::Instance)
        return GCRegister::Instance->cashPage;
    return cashPage;
}

// Takes the first match, or null when there is none. The pointer leads into the tier list and is
// valid only while that list is unchanged.
const NewCash1Template* GCInitModel::GetDTenSignCashTemplate() {
    for (const NewCash1Template& tier : GetCashPage())
        if (tier.cashType == 4) return &tier;
    return nullptr;
}

// Returns copies in table order; outside strategy "D" nothing is filtered out.
std::vector<NewCash1Template> GCInitModel::DUserCashPage() {
    std::vector<NewCash1Template> list;
    for (const NewCash1Template& tier : GetCashPage())
        if (tier.isShowInWithdrawWindow()) list.push_back(tier);
    return list;
}

// With listed ids 5, 8 and 9, asking for 8 returns 5. The first tier and a tier that is not listed
// both give nullopt, so the caller cannot tell them apart.
std::optional<NewCash1Template> GCInitModel::GetLastIdTemplate(const NewCash1Template& tier) {
    std::vector<NewCash1Template> list = DUserCashPage();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].GetId() == tier.GetId()) {
            if (i == 0) return std::nullopt;
            return list[i - 1];
        }
    return std::nullopt;
}

// Searches all tiers, including those hidden from the withdrawal list. Placeholder rows have id 0,
// so looking up 0 before the load can find one.
const NewCash1Template* GCInitModel::GetCashPageByNum(int cashId) {
    for (const NewCash1Template& tier : GetCashPage())
        if (tier.GetId() == cashId) return &tier;
    return nullptr;
}

int GCInitModel::GeWelfareLevelInfoHaveRewardCount() const {
    int count = 0;
    for (const DWelfareLevelTemplate& level : welfareLevelInfo)
        if (level.bonusNum != -1) ++count;
    return count;
}

}  // namespace vumo::cashRedPacket
