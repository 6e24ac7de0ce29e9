#include "cashRedPacket/ui/Red2GoalTipWindowCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

void Red2GoalTipWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("desc", descRef);
    v.Field("closeBtn", closeBtnRef);
}

void Red2GoalTipWindowCtrl::BindControls() {
    desc = descRef.Get<engine::Text>();
    closeBtn = closeBtnRef.Get<engine::Button>();
}

}  // namespace vumo::cashRedPacket
