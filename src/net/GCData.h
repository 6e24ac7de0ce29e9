#pragma once
// Game-server replies, filled from the reply's JSON keys of the same names; missing keys keep
// their defaults. Found by simple name through GameUtils::GetClassByName once registered.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonMapper.h"

namespace GameNet {

struct GCData {
    virtual ~GCData() = default;
    // Fills the record from JSON text; false when the text is no JSON object.
    virtual bool ReadJson(std::string_view text) = 0;
};

template <class T>
struct GCDataRecord : GCData {
    bool ReadJson(std::string_view text) override {
        return engine::Json::Read(text, static_cast<T&>(*this));
    }
};

struct GCData_Song_Guess_List : GCDataRecord<GCData_Song_Guess_List> {
    int passID = 0;
    std::string fileName;
    std::vector<std::string> names;
    int type = 0;

    void Map(engine::JsonMapper& m) {
        m("passID", passID);
        m("fileName", fileName);
        m("names", names);
        m("type", type);
    }
};

struct GCData_Song_Get_Song : GCDataRecord<GCData_Song_Get_Song> {
    int levelId = 0;
    std::string reservePassList;  // JSON text of an array of GCData_Song_Guess_List
    int lifeState = 0;
    int configMaxPassCount = 0;

    void Map(engine::JsonMapper& m) {
        m("levelId", levelId);
        m("reservePassList", reservePassList);
        m("lifeState", lifeState);
        m("configMaxPassCount", configMaxPassCount);
    }
};

struct GCData_Next_Pass : GCDataRecord<GCData_Next_Pass> {
    int levelId = 0;
    std::string reservePassList;
    int lifeState = 0;

    void Map(engine::JsonMapper& m) {
        m("levelId", levelId);
        m("reservePassList", reservePassList);
        m("lifeState", lifeState);
    }
};

struct RankEntity {
    std::string nickname;
    std::string icon;
    double param = 0;
    int rankType = 0;

    void Map(engine::JsonMapper& m) {
        m("nickname", nickname);
        m("icon", icon);
        m("param", param);
        m("rankType", rankType);
    }
};

struct GCData_Rank : GCDataRecord<GCData_Rank> {
    int selfRank = 0;
    std::vector<RankEntity> rankList;

    void Map(engine::JsonMapper& m) {
        m("selfRank", selfRank);
        m("rankList", rankList);
    }
};

struct GCData_Song_Change_Type : GCDataRecord<GCData_Song_Change_Type> {
    bool result = false;
    int currentSongType = 0;

    void Map(engine::JsonMapper& m) {
        m("result", result);
        m("currentSongType", currentSongType);
    }
};

struct GCData_Turntable_Trigger_v2 : GCDataRecord<GCData_Turntable_Trigger_v2> {
    int areaID = 0;
    int surplusTurntableNum = 0;
    double sumCash = 0;

    void Map(engine::JsonMapper& m) {
        m("areaID", areaID);
        m("surplusTurntableNum", surplusTurntableNum);
        m("sumCash", sumCash);
    }
};

// Makes the replies above known to GameUtils::GetClassByName (once; later calls do nothing).
void RegisterGameNetReplies();

}  // namespace GameNet
