#pragma once
// Whether the machine can reach a network at all (not whether a given host answers).
#include <optional>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Network {
public:
    // Desktop answer: any interface that is up, not loopback and has an address means a local
    // area network. Cheap to call every frame (the answer is cached briefly). Thread-safe.
    static NetworkReachability Reachability();
    // Tests force an answer; nullopt returns to the real one.
    static void SetReachabilityOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
