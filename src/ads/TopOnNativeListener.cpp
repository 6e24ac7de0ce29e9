/*
 * Turns the native-ad load callback into an empty task on the main-thread queue; the flag it
 * carries is logged nowhere and changes nothing.
 */
#include "ads/TopOnNativeListener.h"

#include "framework/runtime/MainThreadDispatcher.h"

namespace VumoGames::ad {

void TopOnNativeListener::onNativeLoadOver(bool) {
    MainThreadDispatcher::Enqueue([] {});
}

engine::JavaValue TopOnNativeListener::Invoke(const std::string& method,
                                              const std::vector<engine::JavaValue>& args) {
    if (method != "onNativeLoadOver") return AndroidJavaProxy::Invoke(method, args);
    // The size test must come first; a missing argument counts as false.
    onNativeLoadOver(!args.empty() && args[0].AsBool());
    return {};
}

}  // namespace VumoGames::ad
