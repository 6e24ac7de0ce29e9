#pragma once
// Controls of the wallet window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2WalletWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> balanceText;
    engine::Ref<engine::Button> cashBtn;
    engine::Ref<engine::Text> clockTips;
    engine::Ref<engine::Text> clockProgressTips;
    engine::Ref<engine::GameObject> goalList;  // the content the day rows are placed in
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Image> clockTipsProgressValue;  // filled bar
    engine::Ref<engine::ScrollRect> listScrollRect;
    engine::Ref<engine::GameObject> adRect;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
