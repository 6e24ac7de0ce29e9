#pragma once
// One level's answer choices, in button order.
#include <string>
#include <vector>

class SongLevelData {
public:
    int passID = 0;                  // the level id
    std::vector<std::string> names;  // the answer choices
    int localIndex = 0;              // the right answer (offline mode only)
};

// A plain record that nothing uses.
class SongLevelItem {
public:
    std::string url;
    std::vector<std::string> names;
    int iright = 0;
};
