#pragma once
// One level's clip: where it comes from and, once loaded, the decoded clip.
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

class Song {
public:
    int passID = 0;
    std::string fileName;                          // the clip's file name without extension
    std::string url;                               // download address
    std::string localUrl;                          // never set
    std::shared_ptr<engine::AudioClip> levelClip;  // filled when the clip has been loaded
};
