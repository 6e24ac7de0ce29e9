#pragma once
// The game-server manager: sends typed requests through the transport and, once per frame,
// turns one queued reply into the record its request declared and hands it to the request's
// own callback, then to the standing listeners of that record (GCHandler):
//
//   GameNetWorkManager::SendMessage(CGData_Rank(id, 1), [self] { /* failed */ })
//       .OnReply([self = engine::Handle<RankWindow>(this)](GCData_Rank& reply) {
//           if (self) self->OnRankReply(reply);
//       });
//
// A reply reaches the request it was sent for, so two requests of one kind in flight each get
// their own reply. The callback may run after its owner is gone: it holds a handle and checks it.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"
#include "net/CGData.h"

namespace GameNet {

// The reply side of one sent request.
template <class Reply>
class GameRequest {
public:
    explicit GameRequest(uint64_t id) : id_(id) {}
    // Runs with this request's reply, before the standing listeners; a later call replaces it.
    GameRequest& OnReply(std::function<void(Reply&)> callback);
    uint64_t Id() const { return id_; }

private:
    uint64_t id_;
};

class GameNetWorkManager : public engine::Component {
public:
    static constexpr std::string_view RESPONSE_TIP = "TIP:";

    static GameNetWorkManager* Instance() { return instance_.Get(); }
    // One address of the list, chosen uniformly at random, becomes the base address.
    static void SetUrl(std::span<const std::string> balancedUrl);
    // `url` becomes the base address and the whole address list.
    static void SetUrl(std::string url);
    // The next address of the list SetUrl was given (after the last, the first) becomes the
    // base address, e.g. when the current server does not answer.
    static void ChangeServerURL();
    static const std::string& Url();

    // Sends `data` to the base address followed by its path; `error` (may be empty) runs on a
    // network or HTTP failure, before the manager forgets the replies it awaits.
    static void SendMessage(const CGData& data, std::function<void()> error = {});
    // The same, answering the request's reply side for OnReply.
    template <class Request>
    requires(!std::is_void_v<typename Request::ReplyType>) static GameRequest<
        typename Request::ReplyType> SendMessage(const Request& data,
                                                 std::function<void()> error = {}) {
        return GameRequest<typename Request::ReplyType>(Send(data, std::move(error)));
    }
    // Sets the own reply callback of the request `id` while it waits (typed by GameRequest).
    static void SetReplyCallback(uint64_t id, std::function<void(GCData&)> callback);

    bool Initialized() const { return initialized_; }
    // The reply type names sent for and not yet answered.
    const std::vector<std::string>& AwaitedReplies() const { return message; }

    void Awake() override;
    void Update() override { UpdateNet(); }
    void OnDestroy() override;

    // Takes at most one reply from the transport's queue and dispatches it.
    void UpdateNet();
    // The transport's global error handler: forgets every awaited reply.
    void ErrorCallBack() { message.clear(); }

private:
    // Sends and answers the request's id.
    static uint64_t Send(const CGData& data, std::function<void()> error);

    static inline PublishedInstance<GameNetWorkManager> instance_;
    static inline bool created_ = false;
    std::vector<std::string> message;
    bool initialized_ = false;
};

template <class Reply>
GameRequest<Reply>& GameRequest<Reply>::OnReply(std::function<void(Reply&)> callback) {
    if (!callback) {
        GameNetWorkManager::SetReplyCallback(id_, nullptr);
    } else {
        // The reply handed over was made by this request's CreateReply, so it is a Reply.
        GameNetWorkManager::SetReplyCallback(id_, [callback = std::move(callback)](GCData& reply) {
            callback(static_cast<Reply&>(reply));
        });
    }
    return *this;
}

}  // namespace GameNet
