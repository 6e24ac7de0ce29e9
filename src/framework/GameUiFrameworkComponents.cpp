#include "framework/GameUiFrameworkComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/ButtonScale.h"
#include "framework/CanvasScaleFix.h"
#include "framework/EffectManager.h"
#include "framework/EffectParticles.h"
#include "framework/FpsDisplay.h"
#include "framework/ImageAnim.h"
#include "framework/ScaleAnim.h"
#include "framework/SelectBtn.h"
#include "framework/UIManager.h"
#include "framework/UIScrollControl.h"
#include "framework/UIWindowBase.h"
#include "framework/UI_Control_ScrollFlow.h"
#include "framework/UI_Control_ScrollFlow_Item.h"
#include "framework/buttonGroup.h"

void RegisterGameUiFrameworkComponents() {
    using engine::ComponentFactory::Register;
    Register<UIManager>("UIManager");
    Register<UIWindowBase>("UIWindowBase");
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
