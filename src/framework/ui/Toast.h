#pragma once
// The one toast every floor shows player-facing notices through. The red-packet UI module
// installs the real toast when the game starts; until then (and in tests that install their
// own sink) a notice goes wherever the sink says, or nowhere.
#include <functional>
#include <string>

namespace vumo::uiframework {

using ToastSink = std::function<void(const std::string& text)>;

void Toast(const std::string& text);
// Replaces the sink (empty drops every notice).
void SetToastSink(ToastSink sink);

}  // namespace vumo::uiframework
