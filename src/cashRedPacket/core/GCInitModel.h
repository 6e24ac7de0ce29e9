#pragma once
// The red-packet server's tables for the player's strategy: withdrawal tiers, lottery and
// sign-in pages, draw constants and the strategy-"D" tables. One instance is kept for the
// session; until the server's tables arrive a placeholder with default page sizes stands in
// and every read asks the manager to request them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

struct NewCash1Template {
    int id = 0;
    int cashId = 0;
    int conditionType0 = 0;
    int conditionValue0 = 0;
    int conditionType1 = 0;
    int conditionValue1 = 0;
    double cashAmount = 0;  // yuan
    int needClock = 0;
    int cashType = 0;
    int surplusCount = 0;
    void Map(engine::JsonMapper& m);

    // These read the stored strategy.
    int GetId() const;  // cashId for "C", else id; what a withdrawal sends
    bool isShowInWithdrawWindow() const;
    int GetSurplusCount() const;
    std::string GetCondition1Tips() const;
    std::string GetTips() const;
};

struct CashDrawTemplate {
    int id = 0;
    int bonusType = 0;
    double bonusNum = 0;
    std::string desc;
    void Map(engine::JsonMapper& m);
};

struct NewDrawTemplate {
    int id = 0;
    double bonusNum = 0;
    std::string desc;
    int bonusType = 0;
    void Map(engine::JsonMapper& m);
};

struct NewSignTemplate {
    int id = 0;
    double rewardNum = 0;
    void Map(engine::JsonMapper& m);
};

struct ExchangeCashTemplate {
    int id = 0;
    int needPassCount = 0;
    void Map(engine::JsonMapper& m);
};

struct SingleDrawTemplate {
    int areaId = 0;
    int bonusType = 0;
    double bonusNum = 0;
    std::string desc;
    std::string abroadDesc;
    void Map(engine::JsonMapper& m);
};
struct SingleDraw88Template : SingleDrawTemplate {};
struct SingleDraw100Template : SingleDrawTemplate {};

struct CDrawConstantTemplate {
    int single88DrawDurationTime = 0;
    int single100DrawDurationTime = 0;
    int maxSingle100DrawCount = 0;
    int maxSingle88DrawCount = 0;
    int maxCapsuleCount = 0;
    int maxDownRedCount = 0;
    int dMaxSingle100Count = 0;
    void Map(engine::JsonMapper& m);
    int GetMax100DrawCount() const;
};

struct DTurntableTemplate {
    int bonusType = 0;
    double bonusNum = 0;
    std::string desc;
    void Map(engine::JsonMapper& m);
};

struct DSevenDaySignTemplate {
    int bonusType = 0;
    int icon = 0;
    double bonusNum = 0;
    void Map(engine::JsonMapper& m);
};

struct DTenDaySignTemplate {
    int bonusType = 0;
    double bonusNum = 0;
    void Map(engine::JsonMapper& m);
};

struct DWelfareConstantTemplate {
    int welfareLimit1 = 0;
    int welfareLimit2 = 0;
    void Map(engine::JsonMapper& m);
};

struct DWelfareLevelTemplate {
    int id = 0;
    int nextLevelExp = 0;
    int bonusNum = 0;  // -1: no reward at that level
    void Map(engine::JsonMapper& m);
};

struct TaskTemplate {
    double bonusNum = 0;
    int bonusType = 0;
    std::string desc;
    int excelId = 0, state = 0, targetId = 0, targetNum = 0, unclockNum = 0, finishNum = 0,
        targetType = 0, taskId = 0, achieveId = 0, showWithDraw = 0;
    double bonusNum2 = 0;
    void Map(engine::JsonMapper& m);

    int GetPower() const;
    std::string GetShowBonusNum() const;
    bool isGoldReward() const { return bonusType == 1; }
};

struct TimeDownTemplate {
    double bonusNum = 0;
    int countTime = 0;
    int id = 0;
    void Map(engine::JsonMapper& m);
};

struct MomentSignTemplate {
    double bonusNum = 0;
    int id = 0;
    int moment = 0;
    void Map(engine::JsonMapper& m);
};

class GCInitModel : public GCMessage<GCInitModel> {
public:
    std::vector<CashDrawTemplate> cashDrawPage;
    std::vector<NewSignTemplate> newSignPage;
    std::vector<NewDrawTemplate> newDrawPage;
    std::vector<NewCash1Template> cashPage;  // withdrawal tiers
    std::vector<ExchangeCashTemplate> cashChance;
    std::vector<SingleDraw88Template> singleADraw;
    std::vector<SingleDraw100Template> singleBDraw;
    std::optional<CDrawConstantTemplate> constants;
    std::vector<std::string> cashConditionDesc;
    std::vector<DTurntableTemplate> dTurntableTemplate;
    std::vector<DSevenDaySignTemplate> sevenDaysSignPage;
    std::vector<DTenDaySignTemplate> tenDaysSignPage;
    std::optional<DWelfareConstantTemplate> welfareConstants;
    std::vector<DWelfareLevelTemplate> welfareLevelInfo;

    void Map(engine::JsonMapper& m);

    // The kept tables (a placeholder until the server's arrive).
    static GCInitModel& gcInitModel();
    // Raised by every read of the tables before they have loaded; the manager then requests
    // them (throttled).
    static inline vumo::uiframework::FEvent<> tablesWanted;
    static void SetGcInitModel(std::shared_ptr<GCInitModel> model);
    static bool isLoadSuccess();
    // Forgets the kept tables (a new session).
    static void Reset();

    // For strategy "D" the registration reply's tiers, else this instance's.
    std::vector<NewCash1Template>& GetCashPage();
    const NewCash1Template* GetDTenSignCashTemplate();
    std::vector<NewCash1Template> DUserCashPage();
    // The tier listed just before `tier` in DUserCashPage (matched by GetId); none for the first.
    std::optional<NewCash1Template> GetLastIdTemplate(const NewCash1Template& tier);
    const NewCash1Template* GetCashPageByNum(int cashId);
    int GeWelfareLevelInfoHaveRewardCount() const;
};

}  // namespace vumo::cashRedPacket
