#pragma once
// Controls of the withdraw window: header, balance, WeChat account, the two timed offers, the
// tier row with the withdraw button, and the explanation of what the chosen tier still needs.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2WithdrawWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> cashRecordBtn;
    engine::OptionalRef<engine::Button> playerInfoBtn;

    engine::Ref<engine::GameObject> onlyMoneyObj;
    engine::Ref<engine::Text> balanceText;
    engine::Ref<engine::GameObject> MoneyAndGoldObj;
    engine::Ref<engine::Text> moneyBalanceText;
    engine::Ref<engine::Text> goldBalanceText;
    engine::Ref<engine::Text> convertTipsText;
    engine::Ref<engine::Button> convertBtn;

    engine::Ref<engine::Button> bindWXBtn;
    engine::OptionalRef<engine::Text> cashWXName;
    engine::Ref<engine::Image> cashWXIcon;

    engine::Ref<engine::GameObject> lotteryPlane;
    engine::Ref<engine::Text> cashLotteryDesc;
    engine::Ref<engine::Image> cashLotteryValue;
    engine::Ref<engine::Button> lotteryBtn;
    engine::Ref<engine::Text> cashLotteryBtnDesc;
    engine::OptionalRef<engine::GameObject> lotteryPlaneGuideHand;

    engine::Ref<engine::GameObject> chancePlane;
    engine::Ref<engine::Text> cashChanceDesc;
    engine::Ref<engine::Image> cashChanceValue;
    engine::Ref<engine::Button> chanceBtn;
    engine::Ref<engine::Text> cashChanceBtnDesc;

    engine::Ref<engine::GameObject> getCashList;
    engine::Ref<engine::Button> getCashBtn;
    engine::OptionalRef<engine::GameObject> GetCashHandClickEffect;

    engine::Ref<engine::GameObject> explainPlane;
    engine::Ref<engine::GameObject> dakaExplainPlane;
    engine::Ref<engine::Text> dakaExplainTitle;
    engine::Ref<engine::Text> dakaExplainDesc;
    engine::Ref<engine::Image> dakaExplainProgressValue;
    engine::Ref<engine::Text> dakaExplainProgressDesc;
    engine::Ref<engine::Image> dakaExplainStateBg;
    engine::Ref<engine::Text> dakaExplainStateDesc;
    engine::Ref<engine::GameObject> newbieExplainPlane;
    engine::Ref<engine::Text> newbieExplainTitle;
    engine::Ref<engine::Text> newbieExplainDesc;
    engine::Ref<engine::GameObject> explainDescPlane;
    engine::Ref<engine::Text> explainDescText;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
