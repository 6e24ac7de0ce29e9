/*
 * Shows or hides a sign-in button and its guide hand from the login state that the manager holds.
 * Awake sets both once, then two subscriptions keep them current: a pass-count change runs the
 * show check again, and a SignGuide event, which Red2SignWindow::ApplySign broadcasts, re-reads
 * hadSign. The subscriptions point at this component, so OnDestroy drops them.
 */
#include "cashRedPacket/ui/Red2SignPlane.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

namespace {
const GCNewLogin* Login() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    return manager ? manager->gcNewLogin.get() : nullptr;
}
}  // namespace

void Red2SignPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("mainBtn", mainBtn);
    v.Field("allParent", allParent);
    v.Field("guideHand", guideHand);
}

void Red2SignPlane::Awake() {
    CheckShowState();
    // The click closure holds a handle, not this, and tests it before touching the plane.
    engine::Handle<Red2SignPlane> self(this);
    vumo::uiframework::OnClick(mainBtn, [self] {
        if (Red2SignPlane* plane = self.Get())
            vumo::uiframework::SetActive(plane->guideHand, false);
        if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
            manager->DataTracking("OpenSignWindow");
        vumo::uiframework::Windows::Open("Red2SignWindow");
    });
    RefreshGuideHand();
    subscriptions_.push_back(
        GCNewLogin::totalPassCountChange.Subscribe(this, &Red2SignPlane::CheckShowState));
    subscriptions_.push_back(
        GlobalRedPacketManager::guideEvent.Subscribe(this, &Red2SignPlane::RefreshGuideEvent));
}

void Red2SignPlane::OnDestroy() {
    subscriptions_.clear();
}

void Red2SignPlane::CheckShowState() {
    const GCNewLogin* login = Login();
    // With cumulateSignCount 6 the entry still shows, with 7 it goes; a null login or a
    // totalPassCount of 0 hides it too.
    bool show = RedPacketGlobalConfig::isOpenSign() && login && login->totalPassCount != 0 &&
                login->cumulateSignCount < 7;
    vumo::uiframework::SetActive(allParent, show);
}

void Red2SignPlane::RefreshGuideHand() {
    const GCNewLogin* login = Login();
    vumo::uiframework::SetActive(guideHand, login && !login->hadSign);
}

void Red2SignPlane::RefreshGuideEvent(GuideType type) {
    if (type == GuideType::SignGuide) RefreshGuideHand();
}

}  // namespace vumo::cashRedPacket
