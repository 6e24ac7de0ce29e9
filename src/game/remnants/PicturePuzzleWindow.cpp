/*
 * Connects the window's controls on load and, once created, shows the level asked for or a random
 * one. Solving the puzzle closes the window before MoveOn decides what follows.
 */
#include "game/remnants/PicturePuzzleWindow.h"

#include "framework/gameui/UIManager.h"
#include "game/Main.h"
#include "game/SongManager.h"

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
    SongManager::PuzzleSolved();
}

void PicturePuzzleWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl()->closeBtn->onClick.AddListener(&Close);
    // Captures nothing and MoveOn is static, so the callback needs no window after Close.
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
