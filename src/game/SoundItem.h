#pragma once
// One answer button of the song quiz: shows a title, refuses taps without lives, and has the
// normal, selected, flashing and disabled (excluded by the hint) looks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

class SoundItem : public engine::Component {
public:
    engine::Ref<engine::Button> click;
    engine::Ref<engine::Image> flicker;       // flashed on a wrong or losing choice
    engine::Ref<engine::GameObject> exclude;  // shown when the hint has disabled the button
    engine::Ref<engine::Text> name;           // the title
    // The title's effects; the title's own when unset.
    engine::OptionalRef<engine::Shadow> Shadow;
    engine::OptionalRef<engine::Outline> Outline;
    // [0] normal, [1] selected, then the verdict looks: [2] a wrong choice, [3] the right one.
    std::vector<std::string> Sprites;
    std::vector<std::string> Colors;  // "#RRGGBB[AA]", one per look of Sprites
    int id = -1;                      // the choice index; -1 when unset
    std::function<void(int)> call;

    // Stores the callback and binds the button (once, however often it is called).
    void Init(std::function<void(int)> callback);
    void clickHandler();
    // True with lives; otherwise opens the buy-lives window.
    bool CheckLives();
    void RestSelect();
    void Rest();
    void SetExclude();
    void Fail();
    // Once the answer is judged: the wrong or the right look (kept until the next reset).
    void ShowVerdict(bool right);
    void SetData(const std::string& title, int choice);

    void Reflect(engine::FieldVisitor& v) override;

private:
    void SetLook(int look);
    bool bound_ = false;
};
