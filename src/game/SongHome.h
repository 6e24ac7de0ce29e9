#pragma once
// A song-category card of the main screen's carousel: its halo pulses, and while it is the
// front card its disc turns.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"

class SongHome : public engine::Component, public IScrollFlowCard {
public:
    engine::RefList<engine::Image> Images;  // [0] halo, [1] ring, [2] frame, [3] disc
    engine::Ref<engine::Text> SongTypeName;
    bool isStart = false;
    float rotate = 0;
    int curType = 0;

    void Init(int type, const std::string& sprite);
    void StartRotate(bool fromDrag) override;
    void StopRotate() override;

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    engine::GameObject* ImageAt(size_t i) const;
};
