/*
 * Forwards each notice to one shared, replaceable sink that starts out empty, so early notices
 * vanish quietly.
 */
#include "framework/ui/Toast.h"

namespace vumo::uiframework {

namespace {
ToastSink& Sink() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static ToastSink sink;
    return sink;
}
}  // namespace

void Toast(const std::string& text) {
    if (ToastSink& sink = Sink()) sink(text);
}

void SetToastSink(ToastSink sink) {
    Sink() = std::move(sink);
}

}  // namespace vumo::uiframework
