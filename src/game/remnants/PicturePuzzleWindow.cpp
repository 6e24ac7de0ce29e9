#include "game/remnants/PicturePuzzleWindow.h"

#include "framework/gameui/UIManager.h"
#include "game/GuessSongScene.h"
#include "game/Main.h"

namespace {
void Close() {
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<PicturePuzzleWindow>();
}
}  // namespace

void PicturePuzzleWindow::MoveOn() {
    Main* main = Main::instance();
    if (main && !main->LevelLives()) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowWindow(WindowType::BuyLivesWindow);
        return;
    }
    if (main) main->NextLevel();
    if (GuessSongScene* scene = GuessSongScene::Instance()) scene->StartFillingGame(true);
}

void PicturePuzzleWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl()->closeBtn->onClick.AddListener(&Close);
    ctrl()->fill->onSuccess = [] {
        Close();
        MoveOn();
    };
    ctrl()->pictures->Init();
}

void PicturePuzzleWindow::OnCreated() {
    const PicturePuzzleParams* p = params();
    if (p && p->level > 0)
        ctrl()->pictures->LoadLevel(p->level);
    else
        ctrl()->pictures->RandomLevel();
}
