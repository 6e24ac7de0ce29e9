/*
 * Keeps a money label and a head picture in step with Main and opens a cash window from a button.
 * Awake subscribes, Start fills in the values that already exist, and later changes come through
 * the callbacks. Update compares the panel with Wanted each frame, so a changed switch or user
 * type takes effect without a call to this class.
 */
#include "game/effects/CashBar.h"

#include <cstdio>

#include "cashRedPacket/core/CGBase.h"
#include "engine/core/GameObject.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/Windows.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"

void CashBar::Reflect(engine::FieldVisitor& v) {
    v.Field("CashNum", CashNum);
    v.Field("CashBtn", CashBtn);
    v.Field("Head", Head);
    v.Field("panel", panel);
}

std::string CashBar::MoneyText(float money) {
    // The largest float has 39 digits before the point; with a sign, the decimals and a three-byte
    // UTF-8 unit that is 46 bytes plus the terminator, which fits.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f元", double(money));
    return buffer;
}

void CashBar::ShowMoney(float money) {
    if (engine::Text* text = CashNum.Get()) text->text = MoneyText(money);
}

void CashBar::ShowHead(const std::shared_ptr<engine::Sprite>& head) {
    // A null head leaves the present picture in place.
    if (engine::Image* image = Head.Get(); image && head) image->SetSprite(head);
}

void CashBar::OpenCash() {
    const auto& config =
        VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().GetConfig();
    vumo::uiframework::Windows::Open(config.isOpenWallet ? "Red2WalletWindow"
                                                         : "Red2WithdrawWindow");
}

void CashBar::Awake() {
    // Both subscriptions end with this bar (OnDestroy), so Main never calls a dead bar.
    engine::Handle<CashBar> self(this);
    // Without a Main at this moment the bar gets no later changes, but Start still shows the money
    // read from CGBase.
    if (Main* main = Main::instance()) {
        main_ = engine::Handle<Main>(main);
        headId_ = main->SubscribeUserHead([self](const std::shared_ptr<engine::Sprite>& head) {
            if (CashBar* bar = self.Get()) bar->ShowHead(head);
        });
        moneyId_ = main->SubscribeUserMoney([self](const float& money) {
            if (CashBar* bar = self.Get()) bar->ShowMoney(money);
        });
    }
    if (engine::Button* button = CashBtn.Get()) button->onClick.AddListener(&CashBar::OpenCash);
}

void CashBar::Start() {
    if (Main* main = main_.Get()) ShowHead(main->UserHead());
    ShowMoney(vumo::cashRedPacket::CGBase::GetPlayerMoney());
}

bool CashBar::Wanted() {
    using GameBrisko::Game::Common::GameplayConstants;
    Main* main = Main::instance();
    // Main is tested before its user type is read, so a missing Main simply gives false.
    return GameplayConstants::Release && GameplayConstants::isOpenRedEnvelope && main &&
           main->UserType() != "A";
}

void CashBar::Update() {
    engine::GameObject* shown = panel.Get();
    if (!shown) return;
    const bool on = Wanted();
    if (shown->activeSelf() != on) shown->SetActive(on);
}

void CashBar::OnDestroy() {
    // The handle is empty when Main died first or was never found; otherwise the ids stored in
    // Awake end exactly this bar's subscriptions.
    if (Main* main = main_.Get()) {
        main->OnHeadChange.Remove(headId_);
        main->OnMoneyChange.Remove(moneyId_);
    }
    main_.Reset();
}
