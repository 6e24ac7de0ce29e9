#include "framework/gameui/GameUiFrameworkComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/gameui/ButtonScale.h"
#include "framework/gameui/CanvasScaleFix.h"
#include "framework/gameui/EffectManager.h"
#include "framework/gameui/EffectParticles.h"
#include "framework/gameui/FpsDisplay.h"
#include "framework/gameui/ImageAnim.h"
#include "framework/gameui/ScaleAnim.h"
#include "framework/gameui/SelectBtn.h"
#include "framework/gameui/UIManager.h"
#include "framework/gameui/UIScrollControl.h"
#include "framework/gameui/UI_Control_ScrollFlow.h"
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"
#include "framework/gameui/buttonGroup.h"

void RegisterGameUiFrameworkComponents() {
    using engine::ComponentFactory::Register;
    Register<UIManager>("UIManager");
    Register<UI_Control_ScrollFlow>("UI_Control_ScrollFlow");
    Register<UI_Control_ScrollFlow_Item>("UI_Control_ScrollFlow_Item");
    Register<EffectManager>("EffectManager");
    Register<EffectHandler>("EffectHandler");
    Register<EffectParticles>("EffectParticles");
    Register<UIScrollControl>("UIScrollControl");
    Register<ScaleAnim>("ScaleAnim");
    Register<ImageAnim>("ImageAnim");
    Register<ButtonScale>("ButtonScale");
    Register<SelectBtn>("SelectBtn");
    Register<buttonGroup>("buttonGroup");
    Register<CanvasScaleFix>("CanvasScaleFix");
    Register<FpsDisplay>("FpsDisplay");
}
