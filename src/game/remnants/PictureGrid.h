#pragma once
// A candidate tile of the picture puzzle: one character; a tap hands it to the fill manager.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PictureGrid : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::Text> word;
    engine::Ref<engine::Button> fill;
    std::string wordChar;

    void Show(const std::string& character, int tileId);
    void SetShown(bool on);
    bool Shown() const;
    void Reset();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
