#include "cashRedPacket/ui/Red2FirstRewardWindowCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

void Red2FirstRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("contentDesc", contentDescRef);
    v.Field("confirmDesc", confirmDescRef);
    v.Field("confirmBtn", confirmBtnRef);
}

void Red2FirstRewardWindowCtrl::BindControls() {
    contentDesc = contentDescRef.Get<engine::Text>();
    confirmDesc = confirmDescRef.Get<engine::Text>();
    confirmBtn = confirmBtnRef.Get<engine::Button>();
}

}  // namespace vumo::cashRedPacket
