#pragma once
// The remote update file: whether an update is on, its version and the prompt's texts.
#include <string>

namespace engine {
class JsonMapper;
}

struct IosUpdateConfig {
    bool updateOn = false;
    std::string newVersion = "0.0";
    std::string updateTitle = "更新版本";
    std::string updateDesc = "发现新版本，是否更新?";
    bool forceUpdate = false;
    std::string updateURL;

    void Map(engine::JsonMapper& m);
};
