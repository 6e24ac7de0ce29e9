/*
 * Ties component classes to type-name strings in the engine's ComponentFactory, eight of them
 * directly and the Red2 and Red4 groups through their own functions. It keeps no state of its own.
 */
#include "cashRedPacket/ui/RedPacketUiComponents.h"

#include "cashRedPacket/ui/Red1GetCashChoseItem.h"
#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
#include "cashRedPacket/ui/Red2OpenPacketListItem.h"
#include "cashRedPacket/ui/Red2OpenPacketModel.h"
#include "cashRedPacket/ui/Red2UiComponents.h"
#include "cashRedPacket/ui/Red4UiComponents.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "cashRedPacket/ui/RedPacketLocalizedText.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "cashRedPacket/ui/SameItemListManager.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {

// The keys are plain string literals: renaming a class leaves its key as it was, while editing a
// literal breaks whatever still asks for the component by the old name.
void RegisterRedPacketUiComponents() {
    engine::ComponentFactory::Register<RedPacketTipsManager>("RedPacketTipsManager");
    engine::ComponentFactory::Register<RedEnvelopeManager>("RedEnvelopeManager");
    engine::ComponentFactory::Register<Red1GetCashChoseItem>("Red1GetCashChoseItem");
    engine::ComponentFactory::Register<Red1LanguageLocalizationManager>(
        "Red1LanguageLocalizationManager");
    engine::ComponentFactory::Register<RedPacketLocalizedText>("RedPacketLocalizedText");
    engine::ComponentFactory::Register<SameItemListManager>("SameItemListManager");
    engine::ComponentFactory::Register<Red2OpenPacketModel>("Red2OpenPacketModel");
    engine::ComponentFactory::Register<Red2OpenPacketListItem>("Red2OpenPacketListItem");
    // Two Red2 types are registered above rather than by this group function.
    RegisterRed2UiComponents();
    RegisterRed4UiComponents();
}

}  // namespace vumo::cashRedPacket
