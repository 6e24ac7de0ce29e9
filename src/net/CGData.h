#pragma once
// Game-server requests. A request declares its reply record (CGDataRecord<Self, Reply>); its
// class name decides the reply's type name ("CGData" becomes "GCData", for logs and the
// awaited list) and its path; its public fields, base first, form the JSON body.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/JsonMapper.h"
#include "framework/util/TypeName.h"
#include "net/GCData.h"

namespace GameNet {

struct CGData {
    int64_t time = 0;                     // Unix milliseconds (UTC) at construction
    std::optional<std::string> userType;  // the player's strategy letter; null when not given

    CGData();
    virtual ~CGData() = default;
    // The class name without namespace ("CGData_Song_Get_Song").
    virtual std::string_view ClassName() const = 0;
    virtual std::string ToJson() const = 0;
    // A new, empty record of the reply type; null for a request whose reply has no record.
    virtual std::shared_ptr<GCData> CreateReply() const = 0;

    // "GCData_Song_Get_Song" for CGData_Song_Get_Song.
    std::string ReplyTypeName() const;
    // "/song/get/song": the reply name from its first underscore, "_" as "/", lower-case.
    std::string Path() const;

    void Map(engine::JsonMapper& m) {
        m("time", time);
        m("userType", userType);
    }
};

// Gives a request its name, writer and reply record; derive as
// `struct CGData_X : CGDataRecord<CGData_X, GCData_X>` (Reply void: no record is known).
template <class T, class Reply = void>
struct CGDataRecord : CGData {
    static_assert(std::is_void_v<Reply> || std::is_base_of_v<GCData, Reply>,
                  "a game-server reply derives from GCData");
    using ReplyType = Reply;
    std::string_view ClassName() const override { return TypeNameOf<T>(); }
    std::string ToJson() const override {
        return engine::Json::Write(static_cast<const T&>(*this));
    }
    std::shared_ptr<GCData> CreateReply() const override {
        if constexpr (std::is_void_v<Reply>)
            return nullptr;
        else
            return std::make_shared<Reply>();
    }
};

struct CGData_Song_Get_Song : CGDataRecord<CGData_Song_Get_Song, GCData_Song_Get_Song> {
    int64_t userID = 0;
    int cacheCount = 3;

    CGData_Song_Get_Song(int64_t userID, std::string userType) : userID(userID) {
        this->userType = std::move(userType);
    }
    void Map(engine::JsonMapper& m) {
        CGData::Map(m);
        m("userID", userID);
        m("cacheCount", cacheCount);
    }
};

struct CGData_Next_Pass : CGDataRecord<CGData_Next_Pass, GCData_Next_Pass> {
    int64_t userID = 0;

    CGData_Next_Pass(int64_t userID, std::string userType) : userID(userID) {
        this->userType = std::move(userType);
    }
    void Map(engine::JsonMapper& m) {
        CGData::Map(m);
        m("userID", userID);
    }
};

struct CGData_Rank : CGDataRecord<CGData_Rank, GCData_Rank> {
    int64_t userID = 0;
    int rankType = 0;

    CGData_Rank(int64_t userID, int rankType) : userID(userID), rankType(rankType) {}
    void Map(engine::JsonMapper& m) {
        CGData::Map(m);
        m("userID", userID);
        m("rankType", rankType);
    }
};

// The server's answer to a level's ranking has no record here.
struct CGData_Rank_Game_Pass : CGDataRecord<CGData_Rank_Game_Pass> {
    int passedID = 0;

    explicit CGData_Rank_Game_Pass(int passedID) : passedID(passedID) {}
    void Map(engine::JsonMapper& m) {
        CGData::Map(m);
        m("passedID", passedID);
    }
};

struct CGData_Turntable_Trigger_v2
    : CGDataRecord<CGData_Turntable_Trigger_v2, GCData_Turntable_Trigger_v2> {
    void Map(engine::JsonMapper& m) { CGData::Map(m); }
};

// A request record without fields ("{}" on the wire).
struct CGSend {
    void Map(engine::JsonMapper&) {}
};

}  // namespace GameNet
