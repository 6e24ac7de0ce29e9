#pragma once
// A part of the growing character (its head, body or title badge): shows the sprite of its
// grade, stored under "Grade_<name>", and grows a grade when Main upgrades and the level's
// title has passed it. Its subscriptions to Main end with it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Main;

class Upgrade : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::string name;  // the sprite list: "character_head", "character_body" or "fame"
    int gradeId = 0;

    static std::string GradeKey(const std::string& name);
    void Init();
    // True when the title of `level` is above the grade shown.
    bool CheckUpgrade(int level) const;
    void DoUpgrade(int level);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void ShowSprite();
    void Unsubscribe();

    engine::Handle<Main> main_;
    int checkId_ = 0, upgradeId_ = 0;
};
