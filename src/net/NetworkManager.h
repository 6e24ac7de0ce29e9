#pragma once
// The game-server transport: posts one signed JSON request per call from a routine on the main
// thread and queues each reply, tagged with the reply type name the caller expects, for the
// game-server manager to take one per frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"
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
    // Starts SyncSendHandler on the transport's component; the reply is queued with `requestId`.
    static void SendMessage(const GameNet::CGData& data, std::string serverURL, std::string type,
                            std::string payload, std::function<void()> error,
                            uint64_t requestId = 0);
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
                                    std::string payload, std::function<void()> error,
                                    uint64_t requestId = 0);

    // The transport's kept worker threads. A thread cannot be killed safely, so each one is
    // handed a stop token and must return soon after it is signalled. StartThread answers the
    // thread's id (1, 2, ... in this run).
    static int StartThread(std::function<void(std::stop_token)> work);
    // Threads kept and not yet returned.
    static size_t OpenThreadCount();
    // Asks every kept thread that still runs to stop, logging "关闭一个线程" with its id, and
    // forgets those that have returned. Does not wait.
    static void StopCurThread();

    // Forgets the queue, the handler and the settings (a new run in tests); kept threads are
    // stopped and waited for.
    static void Reset();

private:
    static MessageBuffer& Buffer();
};

}  // namespace ZKFramework
