#pragma once
// Requests to and replies from the red-packet server. A request declares its reply type, stamps
// the player id, strategy and time, picks its path and hands its JSON body to the transport.
// Requests live in shared pointers: the transport holds a request until its reply has been
// handled (or its failure reported), and with it the callbacks set on it.
//
//   std::make_shared<CGRed3Lottery>(100)
//       ->SendMessage(5000)
//       .OnReply([self = engine::Handle<Red3Get88Window>(this)](GCRed3Lottery& reply) {
//           if (self) self->ShowDraw(reply);
//       })
//       .OnError([self] { if (self) self->isRequest = false; });
//
// A reply reaches the request it was sent for: two requests of one kind in flight each get
// their own reply. Standing handlers of a reply type (GlobalRedPacketManager::AddMessageEvent)
// run after the request's own callback.
//
// Lifetime rule: a callback that reaches a window, a component or any other engine object holds
// an engine::Handle to it and checks it first, because the reply may arrive after its owner is
// gone. Never capture `this` of an engine object in a request's callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "cashRedPacket/core/RedPacketMessage.h"
#include "engine/json/JsonMapper.h"
#include "framework/util/GameUtils.h"
#include "framework/util/TypeName.h"

namespace vumo::cashRedPacket {

class GCBase;
using MessageCallback = std::function<void(GCBase&)>;

// The full type name of a reply ("vumo.cashRedPacket.GCRegister"), which its first use also
// registers for lookup by name. Logs and the dispatch name replies by it.
template <class Reply>
const std::string& ReplyTypeName();

class CGBase : public std::enable_shared_from_this<CGBase> {
public:
    using ReplyType = GCBase;
    virtual ~CGBase() = default;

    // Body fields, in the order every body opens with.
    int64_t userID = 0;
    bool isLoginMsg = false;
    std::string userType;
    int64_t time = 0;

    // Sends the request (`timeout` in milliseconds); a non-login request sent before the login
    // has succeeded first asks the manager to log in, then goes out at once. CGMessage gives
    // the same call returning the request's own type, for OnReply and OnError.
    CGBase& SendMessage(int timeout);

    // The transport's side: the request's own reply callback, with a reply made by this
    // request's CreateReply, and its failure action.
    void InvokeReply(GCBase& reply);
    void InvokeErrorAction();

    virtual std::string GetPath() const;
    // The reply type's full name, namespace included.
    virtual const std::string& GetReceiveType() const = 0;
    // A new, empty record of the reply type.
    virtual std::shared_ptr<GCBase> CreateReply() const = 0;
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

    // A later call replaces the earlier action.
    void SetReplyAction(MessageCallback action) { replyAction_ = std::move(action); }
    void SetErrorAction(std::function<void()> action) { errorAction_ = std::move(action); }

private:
    MessageCallback replyAction_;
    std::function<void()> errorAction_;
};

// A request class with its reply type: `class CGRed3Lottery : public CGMessage<CGRed3Lottery,
// GCRed3Lottery>`. A request derived from another request names a reply derived from the
// other's reply (CGMessage<CGGamePassExpand, GCGamePassExpand, CGGamePass>).
template <class Self, class Reply, class Base = CGBase>
class CGMessage : public Base {
    static_assert(std::is_base_of_v<GCBase, Reply>, "a reply derives from GCBase");
    static_assert(std::is_base_of_v<typename Base::ReplyType, Reply>,
                  "a derived request's reply derives from its base request's reply");

public:
    using Base::Base;
    using ReplyType = Reply;

    Self& SendMessage(int timeout) {
        CGBase::SendMessage(timeout);
        return static_cast<Self&>(*this);
    }
    // Runs with this request's reply (after a resend too); a later call replaces it.
    Self& OnReply(std::function<void(Reply&)> callBack) {
        if (!callBack) {
            this->SetReplyAction(nullptr);
        } else {
            // The reply handed over was made by this request's CreateReply, so it is a Reply
            // (or, for a derived request, a reply derived from it).
            this->SetReplyAction([callBack = std::move(callBack)](GCBase& reply) {
                callBack(static_cast<Reply&>(reply));
            });
        }
        return static_cast<Self&>(*this);
    }
    // Runs after the global error handlers when this request fails; a later call replaces it.
    Self& OnError(std::function<void()> action) {
        this->SetErrorAction(std::move(action));
        return static_cast<Self&>(*this);
    }

    std::string TypeFullName() const override {
        static const std::string name = FullTypeNameOf<Self>();
        return name;
    }
    const std::string& GetReceiveType() const override { return ReplyTypeName<Reply>(); }
    std::shared_ptr<GCBase> CreateReply() const override { return std::make_shared<Reply>(); }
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

template <class Reply>
const std::string& ReplyTypeName() {
    static const std::string name = [] {
        static_assert(std::is_base_of_v<GCBase, Reply>, "a reply derives from GCBase");
        return VumoGames::Utils::GameUtils::RegisterClass<Reply, GCBase>().fullName;
    }();
    return name;
}

// A new reply record of the type named `typeName` (full name first, then simple name); null
// when no reply of that name has been named by a request or a handler yet.
std::shared_ptr<GCBase> CreateReplyByName(std::string_view typeName);

}  // namespace vumo::cashRedPacket
