#pragma once
// The growing character's manager: the sprite lists of its parts and the title ladder read
// from the template table "FameObject". It lives on a root of its own (made on first use, never
// placed in a scene), so no scene is kept alive through it.
#include <map>
#include <string>
#include <vector>

#include "framework/runtime/SingletonBehaviour.h"
#include "framework/template/FameObject.h"

class Upgrade;

class UpgradeManager : public SingletonBehaviour<UpgradeManager> {
public:
    // The sprite sources of each part ("character_head", "character_body", "fame").
    std::map<std::string, std::vector<std::string>, std::less<>> sprites;
    std::vector<FameObject> FameObjects;  // rows 1 to n, in order

    // Reads the titles, sets GameplayConstants.FamesNum and initialises every Upgrade.
    void Init();
    // The index of the title a level holds: the row whose levelId is at most the level and
    // whose next row's is above it; the last row past the end; -1 without rows.
    int FameIndex(int level) const;
    // Levels until the next title: 1 for level 1, else the first row above the level gives
    // levelId - level + 1, a row equal to the level gives 1; -1 when none is above.
    int GetDiffer(int level) const;
    const std::vector<std::string>* SpritesOf(std::string_view part) const;

    // Upgrades announce themselves while they live.
    void Add(Upgrade* upgrade);
    void Remove(Upgrade* upgrade);

protected:
    void AwakeValidly() override;

private:
    std::vector<engine::Handle<Upgrade>> upgrades_;
};
