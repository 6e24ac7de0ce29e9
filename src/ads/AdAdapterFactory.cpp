/*
 * Keeps one process-wide map from class name to creator, guarded by a mutex, and builds adapters
 * from it. The name derived from an ad id is the lookup key, so an adapter registered under
 * another spelling is not found.
 */
#include "ads/AdAdapterFactory.h"

#include <map>
#include <mutex>

#include "ads/DebugAdAdapter.h"
#include "framework/config/BuildConfig.h"

namespace VumoGames::ad {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, AdAdapterFactory::Creator, std::less<>> creators{
        {"DebugAdAdapter", [] { return std::make_unique<DebugAdAdapter>(); }}};
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AdAdapterFactory::Register(const std::string& className, Creator creator) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    if (creator)
        r.creators[className] = std::move(creator);
    else
        r.creators.erase(className);
}

std::unique_ptr<IAdAdapter> AdAdapterFactory::Create(std::string_view className) {
    Creator creator;
    {
        Registry& r = GetRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.creators.find(className);
        if (it == r.creators.end()) return nullptr;
        // Copied so that the creator runs after the lock is released: one that itself calls
        // Register or Create would otherwise deadlock on the mutex.
        creator = it->second;
    }
    return creator();
}

std::string AdAdapterFactory::ClassNameFor(std::string_view adID) {
    return VumoGames::Config::Utils::Capitialize(std::string(adID)) + "AdAdapter";
}

}  // namespace VumoGames::ad
