/*
 * Derives reachability from the system's interface list. A forced value wins over the cached one,
 * which is refreshed by Probe when it is too old; both public methods take the mutex before
 * touching this shared state.
 */
#include "engine/web/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <mutex>

namespace engine {

namespace {

std::mutex mutex;
std::optional<NetworkReachability> forced;
std::optional<NetworkReachability> cached;
std::chrono::steady_clock::time_point cachedAt;

NetworkReachability Probe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    auto answer = NetworkReachability::NotReachable;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // An entry may have no address, so the null test must come before sa_family is read below.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        int family = i->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            answer = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
    }
    freeifaddrs(list);
    return answer;
}

}  // namespace

NetworkReachability Network::Reachability() {
    std::lock_guard lock(mutex);
    if (forced) return *forced;
    // Interfaces change rarely; asking the kernel every frame would allocate for nothing.
    auto now = std::chrono::steady_clock::now();
    // After a probe at 0 s, a call at 1.5 s reuses the answer and one at 2.1 s probes again.
    if (!cached || now - cachedAt > std::chrono::seconds(2)) {
        cached = Probe();
        cachedAt = now;
    }
    return *cached;
}

void Network::SetReachabilityOverride(std::optional<NetworkReachability> value) {
    std::lock_guard lock(mutex);
    forced = value;
}

}  // namespace engine
