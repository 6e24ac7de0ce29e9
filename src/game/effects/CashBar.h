#pragma once
// The player's cash and head picture on a screen: follows Main's money and head changes, and
// its button opens the wallet (or the withdraw window when the wallet is switched off).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Main;
namespace engine {
class Sprite;
}

class CashBar : public engine::Component {
public:
    engine::Ref<engine::Text> CashNum;
    engine::Ref<engine::Button> CashBtn;
    engine::OptionalRef<engine::Image> Head;
    // What shows; only for server players of strategies "B" to "D" with the red packets on.
    engine::OptionalRef<engine::GameObject> panel;

    // "1.50元": two decimals and the unit.
    static std::string MoneyText(float money);
    void ShowMoney(float money);
    void ShowHead(const std::shared_ptr<engine::Sprite>& head);
    // The wallet when GameConfig.isOpenWallet is on, else the withdraw window.
    static void OpenCash();
    static bool Wanted();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Handle<Main> main_;
    int headId_ = 0, moneyId_ = 0;
};
