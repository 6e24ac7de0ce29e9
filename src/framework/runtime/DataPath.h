#pragma once
// A directory that game data lives under.
#include <string>

class DataPath {
public:
    virtual ~DataPath() = default;
    virtual std::string Path() = 0;
};
