#pragma once
// Where the application keeps its data, what it is, and the few things it asks of the desktop.
#include <functional>
#include <string>

namespace engine::Application {

// Created on first use.
std::string persistentDataPath();
std::string streamingAssetsPath();
const std::string& version();
const std::string& platform();

// Opens an http(s) page in the desktop's browser; other schemes are refused. With a handler
// installed, or when there is no display, the URL goes to the handler (or is only recorded).
void OpenURL(const std::string& url);
void SetOpenUrlHandler(std::function<void(const std::string&)> handler);
// The last URL accepted by OpenURL ("" when none).
std::string lastOpenedUrl();

// Asks the runner to end the main loop.
void Quit();
bool quitRequested();

}  // namespace engine::Application
