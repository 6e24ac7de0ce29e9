#pragma once
// The picture puzzle, opened by the quiz's "again" reward: a picture, four answer cells and four
// tiles. Solving it moves the song game on (or offers lives when none are left) and closes it.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"
#include "game/remnants/PictureFillManager.h"
#include "game/remnants/PictureManager.h"

struct PicturePuzzleParams {
    int level = 0;  // 0: a random picture
};

class PicturePuzzleWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<PictureManager> pictures;
    engine::Ref<PictureFillManager> fill;

    void Reflect(engine::FieldVisitor& v) override {
        UICtrlBase::Reflect(v);
        v.Field("closeBtn", closeBtn);
        v.Field("pictures", pictures);
        v.Field("fill", fill);
    }
};

class PicturePuzzleWindow
    : public vumo::uiframework::Window<PicturePuzzleWindow, PicturePuzzleWindowCtrl,
                                       PicturePuzzleParams> {
public:
    // What solving does: the next song level, or the lives shop when none is left.
    static void MoveOn();

    void OnLoadSuccess() override;

protected:
    void OnCreated() override;
};
