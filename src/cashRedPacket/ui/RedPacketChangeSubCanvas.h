#pragma once
// Gives its element a drawing layer of its own, 10 above the canvas it lies in, so effects and
// pop-up parts draw over their siblings. Set once, at the end of the first frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
}

namespace vumo::cashRedPacket {

class RedPacketChangeSubCanvas : public engine::Component {
public:
    static constexpr int kOrderAbove = 10;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Canvas> _Topcanvas;

    void Awake() override;
    void Start() override;
    void Refresh();

private:
    engine::Routine RefreshAtEndOfFrame();
};

}  // namespace vumo::cashRedPacket
