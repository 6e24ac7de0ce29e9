#pragma once
// Controls of the ranking window.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/gameui/GameWindowCtrl.h"
#include "framework/gameui/UIScrollControl.h"

class RankWindowCtrl : public GameWindowCtrl {
public:
    engine::Ref<engine::Button> CloseBtn, Rank, WeekRank;
    engine::Ref<engine::Image> RankImage, WeekRankImage;  // tab images
    std::vector<std::string> RankSwitch;                  // [0] the current tab, [1] the other
    engine::Ref<engine::GameObject> rankItem;             // the row template
    engine::Ref<UIScrollControl> shopSv;                  // the recycled list

    void Reflect(engine::FieldVisitor& v) override;
};
