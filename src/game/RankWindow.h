#pragma once
// The ranking window: total (1) and weekly (2) tabs; a list is asked of the game server at most
// once every OpenRankInterval minutes per tab and shown in a recycled list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/gameui/GameWindow.h"
#include "game/RankWindowCtrl.h"
#include "net/GCData.h"

class RankWindow : public vumo::uiframework::Window<RankWindow, RankWindowCtrl> {
public:
    static constexpr int64_t DefaultPlayId = 32091180;
    static constexpr float RowHeight = 150;

    int64_t PlayID = 0;
    std::optional<std::vector<GameNet::RankEntity>> rankList, weekRankList;
    int rankType = 0;

    // The preference holding the time of the last reply of a type.
    static const char* TimeKey(int type);

    void OnInit() override;
    void OnShow() override;
    void OpenRank(int type);
    void OnRank(const GameNet::GCData_Rank& reply);

private:
    std::optional<std::vector<GameNet::RankEntity>>& ListOf(int type) {
        return type == 2 ? weekRankList : rankList;
    }
    void ShowList();
};
