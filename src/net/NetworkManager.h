#pragma once
// The game-server transport: posts one signed JSON request per call from a routine on the main
// thread and queues each reply, tagged with the reply type name the caller expects, for the
// game-server manager to take one per frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/SingletonBehaviour.h"
#include "net/Message.h"

namespace GameNet {
struct CGData;
}

namespace ZKFramework {

class MessageBuffer;

class NetworkManager : public SingletonBehaviour<NetworkManager> {
public:
    static constexpr int kTimeoutSeconds = 5;

    // Once, before the first send: the dispatcher, an empty reply queue, the package id and
    // the signing key from the application settings.
    static void Init();
    // Starts SyncSendHandler on the transport's component.
    static void SendMessage(const GameNet::CGData& data, std::string serverURL, std::string type,
                            std::string payload, std::function<void()> error);
    static bool HasBufferedMessage();
    static size_t BufferedCount();
    static std::optional<Message> GetBufferedMessage();
    // Runs the global network-error handler when one is set (main thread).
    static void ErrorCallBack();
    static void SetErrorHandler(std::function<void()> handler);

    // The red-packet player id the signature covers: the preference "PlayerId" as decimal
    // text, 0 while absent or not a number.
    static int64_t SignUserId();

    // One request: headers gamePackage, deviceudid, sign (in this order), the payload as the raw
    // body, 5 s time-out. A failure runs `error`, then the global handler; nothing is resent.
    engine::Routine SyncSendHandler(int64_t time, std::string serverURL, std::string type,
                                    std::string payload, std::function<void()> error);

    // Forgets the queue, the handler and the settings (a new run in tests).
    static void Reset();

private:
    static MessageBuffer& Buffer();
};

}  // namespace ZKFramework
