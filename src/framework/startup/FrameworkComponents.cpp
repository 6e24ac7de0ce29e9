#include "framework/startup/FrameworkComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/gameui/MessageHandler.h"
#include "framework/lang/LangText.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/PlaySound.h"
#include "framework/sound/SoundFx.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/UISubCtrlBase.h"
#include "framework/util/ObjectPool.h"

void RegisterFrameworkComponents() {
    using engine::ComponentFactory::Register;
    using namespace vumo::uiframework;
    Register<UICtrlBase>("UICtrlBase");
    Register<UISubCtrlBase>("UISubCtrlBase");
    Register<UIRoot>("UIRoot");
    Register<GameUIManager>("GameUIManager");
    Register<ResourcesMgr>("ResourcesMgr");
    Register<LangText>("LangText");
    Register<ObjectPool>("ObjectPool");
    Register<PooledObject>("PooledObject");
    Register<SoundFx>("SoundFx");
    Register<SoundManager>("SoundManager");
    Register<PlaySound>("PlaySound");
    Register<BackgroundMusic>("BackgroundMusic");
    Register<MessageHandler>("MessageHandler");
}
