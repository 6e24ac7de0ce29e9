#pragma once
// The answer cells and candidate tiles of the picture puzzle: the idiom's four characters go to
// the tiles in a shuffled order; the player fills the cells from the tiles, takes a character
// back by tapping its cell, and once every cell is filled the row either shakes (a wrong
// character) and empties, or lights up cell by cell and the game moves on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/remnants/AnswerGrid.h"
#include "game/remnants/PictureGrid.h"

class PictureFillManager : public engine::Component {
public:
    static PictureFillManager* Instance() { return instance_.Get(); }

    engine::OptionalRef<engine::GameObject> rect;  // the tiles' area
    engine::OptionalRef<engine::GridLayoutGroup> fillLayout;
    engine::Ref<engine::GameObject> Answer;  // the row of cells, shaken on a wrong answer
    engine::RefList<PictureGrid> PictureGrids;
    engine::RefList<AnswerGrid> AnswerGrids;
    int curSelectedGrid = -1;
    float waitShow = 0.1f;
    std::vector<std::string> curChars;
    // Runs once the success sequence is over (the puzzle's window moves the game on).
    std::function<void()> onSuccess;

    // The characters of a UTF-8 text.
    static std::vector<std::string> SplitChars(const std::string& text);

    void Init();
    void NewIdiom(const std::string& idiom);
    void Select();
    void OnTile(PictureGrid& tile);
    void OnCell(AnswerGrid& cell);
    bool Tips();
    bool Busy() const { return busy_; }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    AnswerGrid* Cell(int i) const;
    PictureGrid* TileById(int id) const;
    void SelectCell(int i, bool byTap);
    void CheckEnd();
    void ResetRound();
    engine::Routine FailSequence();
    engine::Routine SuccessSequence();

    static inline engine::Handle<PictureFillManager> instance_;
    bool busy_ = false;  // a sequence runs: taps wait
    float answerX_ = 0;
};
