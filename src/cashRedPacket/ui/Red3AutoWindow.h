#pragma once
// The strategy-"C" overlay of the main screen: the balance bars, the 88 and 100 draw icons, the
// countdown red packet, the slot machine's checker, the image tips and a pass button that sends
// a game pass for the next level.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red3AutoWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::OptionalRef<engine::Button> gamePassBtn;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3AutoWindow : public vumo::uiframework::Window<Red3AutoWindow, Red3AutoWindowCtrl> {
public:
    void OnLoadSuccess() override;
    static void SendNextGamePass();
};

}  // namespace vumo::cashRedPacket
