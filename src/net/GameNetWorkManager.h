#pragma once
// The game-server manager: sends typed requests through the transport and, once per frame,
// turns one queued reply into its record and hands it to the reply's handlers.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "net/CGData.h"

namespace GameNet {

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
    static inline engine::Handle<GameNetWorkManager> instance_;
    static inline bool created_ = false;
    std::vector<std::string> message;
    bool initialized_ = false;
};

}  // namespace GameNet
