#pragma once
// The ranking window: total (1) and weekly (2) tabs; a list is asked of the game server at most
// once every OpenRankInterval minutes per tab and shown in a recycled list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/gameui/UIScrollControl.h"
#include "framework/gameui/UIWindowBase.h"
#include "net/GCData.h"

class RankWindow : public UIWindowBase {
public:
    static constexpr int64_t DefaultPlayId = 32091180;
    static constexpr float RowHeight = 150;

    engine::Ref<engine::Button> CloseBtn, Rank, WeekRank;
    engine::Ref<engine::Image> RankImage, WeekRankImage;  // tab images
    std::vector<std::string> RankSwitch;                  // [0] the current tab, [1] the other
    engine::Ref<engine::GameObject> rankItem;             // the row template
    engine::Ref<UIScrollControl> shopSv;                  // the recycled list
    int64_t PlayID = 0;
    std::optional<std::vector<GameNet::RankEntity>> rankList, weekRankList;
    int rankType = 0;

    // The preference holding the time of the last reply of a type.
    static const char* TimeKey(int type);

    void OnInit() override;
    void OnShow() override;
    void OpenRank(int type);
    void OnRank(const GameNet::GCData_Rank& reply);

    void Reflect(engine::FieldVisitor& v) override;

private:
    std::optional<std::vector<GameNet::RankEntity>>& ListOf(int type) {
        return type == 2 ? weekRankList : rankList;
    }
    void ShowList();
};
