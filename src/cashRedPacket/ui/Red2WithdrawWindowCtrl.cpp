#include "cashRedPacket/ui/Red2WithdrawWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2WithdrawWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("backBtn", backBtn);
    v.Field("cashRecordBtn", cashRecordBtn);
    v.Field("playerInfoBtn", playerInfoBtn);
    v.Field("onlyMoneyObj", onlyMoneyObj);
    v.Field("balanceText", balanceText);
    v.Field("MoneyAndGoldObj", MoneyAndGoldObj);
    v.Field("moneyBalanceText", moneyBalanceText);
    v.Field("goldBalanceText", goldBalanceText);
    v.Field("convertTipsText", convertTipsText);
    v.Field("convertBtn", convertBtn);
    v.Field("bindWXBtn", bindWXBtn);
    v.Field("cashWXName", cashWXName);
    v.Field("cashWXIcon", cashWXIcon);
    v.Field("lotteryPlane", lotteryPlane);
    v.Field("cashLotteryDesc", cashLotteryDesc);
    v.Field("cashLotteryValue", cashLotteryValue);
    v.Field("lotteryBtn", lotteryBtn);
    v.Field("cashLotteryBtnDesc", cashLotteryBtnDesc);
    v.Field("lotteryPlaneGuideHand", lotteryPlaneGuideHand);
    v.Field("chancePlane", chancePlane);
    v.Field("cashChanceDesc", cashChanceDesc);
    v.Field("cashChanceValue", cashChanceValue);
    v.Field("chanceBtn", chanceBtn);
    v.Field("cashChanceBtnDesc", cashChanceBtnDesc);
    v.Field("getCashList", getCashList);
    v.Field("getCashBtn", getCashBtn);
    v.Field("GetCashHandClickEffect", GetCashHandClickEffect);
    v.Field("explainPlane", explainPlane);
    v.Field("dakaExplainPlane", dakaExplainPlane);
    v.Field("dakaExplainTitle", dakaExplainTitle);
    v.Field("dakaExplainDesc", dakaExplainDesc);
    v.Field("dakaExplainProgressValue", dakaExplainProgressValue);
    v.Field("dakaExplainProgressDesc", dakaExplainProgressDesc);
    v.Field("dakaExplainStateBg", dakaExplainStateBg);
    v.Field("dakaExplainStateDesc", dakaExplainStateDesc);
    v.Field("newbieExplainPlane", newbieExplainPlane);
    v.Field("newbieExplainTitle", newbieExplainTitle);
    v.Field("newbieExplainDesc", newbieExplainDesc);
    v.Field("explainDescPlane", explainDescPlane);
    v.Field("explainDescText", explainDescText);
}

}  // namespace vumo::cashRedPacket
