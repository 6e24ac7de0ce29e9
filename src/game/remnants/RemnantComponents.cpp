/*
 * Makes the components and windows of this folder known to the engine and the UI framework through
 * a single function. It has to run before anything asks for one of them by its registered name.
 */
#include "game/remnants/RemnantComponents.h"

#include "engine/core/ComponentFactory.h"
#include "game/remnants/AnswerGrid.h"
#include "game/remnants/Choice.h"
#include "game/remnants/ExamBtn.h"
#include "game/remnants/ExamGrid.h"
#include "game/remnants/ExplainCharItem.h"
#include "game/remnants/ExplainItem.h"
#include "game/remnants/FameWindow.h"
#include "game/remnants/LevelUpWindow.h"
#include "game/remnants/PetItem.h"
#include "game/remnants/PetWindow.h"
#include "game/remnants/PictureFillManager.h"
#include "game/remnants/PictureGrid.h"
#include "game/remnants/PictureManager.h"
#include "game/remnants/PicturePuzzleWindow.h"
#include "game/remnants/PictureScene.h"
#include "game/remnants/Upgrade.h"
#include "game/remnants/UpgradeManager.h"

void RegisterRemnantComponents() {
    using engine::ComponentFactory::Register;
    // The string is the lookup name and is separate from the C++ type: renaming a class must leave
    // it unchanged wherever existing layouts use it.
    Register<UpgradeManager>("UpgradeManager");
    Register<Upgrade>("Upgrade");
    Register<PetItem>("PetItem");
    Register<AnswerGrid>("AnswerGrid");
    Register<PictureGrid>("PictureGrid");
    Register<PictureFillManager>("PictureFillManager");
    Register<PictureManager>("PictureManager");
    Register<PictureScene>("PictureScene");
    Register<ExamGrid>("ExamGrid");
    Register<ExamBtn>("ExamBtn");
    Register<Choice>("Choice");
    Register<ExplainItem>("ExplainItem");
    Register<ExplainCharItem>("ExplainCharItem");
    // Registered as a plain component, unlike the three windows below, which go through
    // RegisterWindow.
    Register<LevelUpWindow>("LevelUpWindow");
    using vumo::uiframework::RegisterWindow;
    RegisterWindow<PetWindow>();
    RegisterWindow<FameWindow>();
    RegisterWindow<PicturePuzzleWindow>();
}
