#pragma once
// The red-packet transport: posts each request's JSON body from a routine on the manager's
// component with the package, install id, signature and (once logged in) token headers, and
// queues each reply under its reply type name. Failures go to the global error handlers, then
// to the request's own error action. There is no retry here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashRedPacket/core/RedPacketMessage.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace vumo::cashRedPacket {

class CGBase;

class RedPacketNetworkManager {
public:
    static constexpr std::string_view CommonUtils_UDID = "__CommonUtils_UDID___";
    using ErrorHandler = std::function<void(CGBase&)>;

    static RedPacketNetworkManager& Instance();

    // Stores the component the send routines run on and starts with an empty reply queue.
    static void Init(engine::Component* behaviour);
    // `timeout` in milliseconds, applied in whole seconds (0 means none). While the module's
    // component is inactive nothing is sent and the request fails on a later frame.
    void SendMessage(std::shared_ptr<CGBase> cgBase, std::string serverURL, std::string type,
                     std::string jsonContent, int timeout);

    // Starts `routine` on the module's component, or on its main-thread dispatcher while that
    // component is inactive; false (logged) when neither can run it.
    static bool StartRoutine(engine::Routine routine, std::string name);

    static bool HasBufferedMessage();
    static std::optional<RedPacketMessage> GetBufferedMessage();
    static RedPacketMessageBuffer& messsageBuffer() { return Instance().buffer_; }

    // Handlers are added, never replaced; each failure calls them in order of addition.
    static void AddErrorHandler(ErrorHandler handler);
    static void ClearErrorHandlers();

    // The install id (shared with GameUtils::GetUDID).
    static std::string GetUDID();
    static int64_t CurrentTimeMillis();

    engine::Component* networkBehaviour() const { return behaviour_.Get(); }

private:
    friend struct SendRoutineAccess;
    static void Fail(CGBase& failed);

    engine::Handle<engine::Component> behaviour_;
    RedPacketMessageBuffer buffer_;
    std::vector<ErrorHandler> errorHandlerAction_;
};

}  // namespace vumo::cashRedPacket
