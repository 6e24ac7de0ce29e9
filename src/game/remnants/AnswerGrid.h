#pragma once
// One answer cell of the picture puzzle: expects one character, shows the one filled in, and
// looks its state (selected, waiting, right, wrong).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/remnants/PuzzleRecords.h"

class AnswerGrid : public engine::Component {
public:
    engine::Ref<engine::Text> word;
    engine::OptionalRef<engine::GameObject> back;  // the selection mark
    engine::Ref<engine::Image> content;
    engine::Ref<engine::Button> onclick;
    std::vector<std::string> fillSprites;  // [0] selection, [1] success, [2] static
    engine::Color Default = engine::Color::Black();
    std::string wordChar;  // the expected character
    bool isRight = false;
    GridState state = GridState::Static;
    int fillId = -1;  // the tile filled in, -1 when empty

    bool Empty() const { return fillId < 0; }
    void Fill(const std::string& character, int tileId);
    // `byTap`: selected by the player's tap rather than by moving on.
    void SetState(GridState next, bool byTap = false);
    void Reset();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Sprite(size_t i);
};
