#pragma once
// The song quiz's level pass: the red-packet game pass with the chosen answer, judged by the
// red-packet server, and its reply carrying the next levels. It travels the red-packet
// transport, always to "/b/signature/pass".
#include <string>

#include "cashRedPacket/core/GamePassMessages.h"

namespace GameNet {

class GCGamePassExpand
    : public vumo::cashRedPacket::GCMessage<GCGamePassExpand, vumo::cashRedPacket::GCGamePass> {
public:
    int levelId = 0;
    std::string reservePassList;  // JSON text of an array of GCData_Song_Guess_List
    int lifeState = 0;
    int errorCount = 0;

    void Map(engine::JsonMapper& m);
};

class CGGamePassExpand : public vumo::cashRedPacket::CGMessage<CGGamePassExpand, GCGamePassExpand,
                                                               vumo::cashRedPacket::CGGamePass> {
public:
    static constexpr const char* Path = "/b/signature/pass";

    CGGamePassExpand(int maxPassId = 0, int playerLevel = 0, int index = 0);
    int index = 0;  // the chosen answer

    std::string GetPath() const override { return Path; }

protected:
    void MapFields(engine::JsonMapper& m) override;
};

// Makes the reply known to the red-packet dispatch by name before any pass was sent.
void RegisterGamePassExpand();

}  // namespace GameNet
