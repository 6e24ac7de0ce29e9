#pragma once
// Requests to and replies from the red-packet server. A request stamps the player id, strategy
// and time, picks its path, names its reply type (its full type name with "CG" turned into
// "GC") and hands its JSON body to the transport. Requests live in shared pointers so the
// transport and the login resend can hold them across frames.
//
//   auto pass = std::make_shared<CGGamePass>(level, level);
//   pass->SendMessage(5000).AddMessageEvent([](GCBase& reply) { ... }, false);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cashRedPacket/core/RedPacketMessage.h"
#include "engine/json/JsonMapper.h"
#include "framework/TypeName.h"

namespace vumo::cashRedPacket {

class GCBase;
using MessageCallback = std::function<void(GCBase&)>;

class CGBase : public std::enable_shared_from_this<CGBase> {
public:
    virtual ~CGBase() = default;

    // Body fields, in the order every body opens with.
    int64_t userID = 0;
    bool isLoginMsg = false;
    std::string userType;
    int64_t time = 0;

    // Sends the request (`timeout` in milliseconds); a non-login request sent before the login
    // has succeeded first asks the manager to log in, then goes out at once.
    CGBase& SendMessage(int timeout);
    // Registers `callBack` for this request's reply type; `canMulti` adds it beside the
    // handlers already there instead of replacing them.
    CGBase& AddMessageEvent(MessageCallback callBack, bool canMulti = false);
    // The one failure action (a later call replaces it).
    CGBase& AddErrorAction(std::function<void()> action);
    void InvokeErrorAction();

    virtual std::string GetPath() const;
    std::string GetReceiveType() const;
    // "vumo.cashRedPacket.CGRegister".
    virtual std::string TypeFullName() const = 0;

    // The body: base fields first, then each class's fields in declaration order.
    void Map(engine::JsonMapper& m);
    std::string ToJson() const;

    // Transport bookkeeping: sends still on the wire, and whether a resend is scheduled.
    int inFlight = 0;
    bool resendPending = false;

    // Stored player values ("PlayerId", "UserStrategy", level, pass count and the mirrors).
    static constexpr std::string_view PLAYERID_KEY = "PlayerId";
    static constexpr std::string_view STRATEGY_KEY = "UserStrategy";
    static constexpr std::string_view PLAYER_MAX_LEVEL_KEY = "PLAYER_MAX_LEVEL_KEY";
    static constexpr std::string_view PLAYER_PASS_NUM_KEY = "PLAYER_PASS_NUM_KEY";

    // A stored id that is not a number reads as 0 (logged).
    static int64_t UserId();
    static void SetUserId(int64_t id);
    static std::string UserStrategy();
    static void SetUserStrategy(std::string_view strategy);
    static int UserMaxPassNum();
    static void SetUserMaxPassNum(int value);  // below 2 stores 1
    static int PlayerMaxLevel();
    static void SetPlayerMaxLevel(int value);  // below 2 stores 1
    // The stored player id text followed by "PlayerMoney" / "PlayerGold" / "PlayerTotalMoney".
    static std::string PLAYER_MONEY_KEY();
    static std::string PLAYER_GOLD_KEY();
    static std::string PLAYER_TOTAL_MONEY_KEY();
    static float GetPlayerMoney();
    static void SetPlayerMoney(float money);  // then the host's money notification
    static float GetPlayerTotalMoney();
    static void SetPlayerTotalMoney(float money);
    static int64_t GetPlayerGold();
    static void SetPlayerGold(int64_t gold);  // then the host's gold notification

protected:
    // The request's own body fields.
    virtual void MapFields(engine::JsonMapper&) {}

    std::string path;
    bool isMultiPath = false;

private:
    std::function<void()> errorAction_;
};

// Gives a request class its dotted full type name.
template <class Self, class Base = CGBase>
class CGMessage : public Base {
public:
    using Base::Base;
    std::string TypeFullName() const override {
        static const std::string name = FullTypeNameOf<Self>();
        return name;
    }
};

class GCBase {
public:
    virtual ~GCBase() = default;
    // Fills the record from the reply text; false when it is no JSON object.
    virtual bool Parse(std::string_view json) = 0;
    const RedPacketMessage& Message() const { return message_; }
    void SetMessage(RedPacketMessage message) { message_ = std::move(message); }

private:
    RedPacketMessage message_;
};

// Gives a reply record its parser (its Map lists the fields, base fields first).
template <class Self, class Base = GCBase>
class GCMessage : public Base {
public:
    bool Parse(std::string_view json) override {
        return engine::Json::Read(json, static_cast<Self&>(*this));
    }
};

// Registers every reply type of the module for lookup by name (idempotent).
void RegisterRedPacketReplyTypes();
// A new reply record of the type named `typeName` (full name first, then simple name).
std::shared_ptr<GCBase> CreateReplyByName(std::string_view typeName);

}  // namespace vumo::cashRedPacket
