#include "cashRedPacket/ui/Red2TipsWindowCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

void Red2TipsWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("tipsText", tipsTextRef);
    v.Field("tipsTitle", tipsTitleRef);
    v.Field("confirmText", confirmTextRef);
    v.Field("confirmBtn", confirmBtnRef);
    v.Field("closeBtn", closeBtnRef);
}

void Red2TipsWindowCtrl::BindControls() {
    tipsText = tipsTextRef.Get<engine::Text>();
    tipsTitle = tipsTitleRef.Get<engine::Text>();
    confirmText = confirmTextRef.Get<engine::Text>();
    confirmBtn = confirmBtnRef.Get<engine::Button>();
    closeBtn = closeBtnRef.Get<engine::Button>();
}

}  // namespace vumo::cashRedPacket
