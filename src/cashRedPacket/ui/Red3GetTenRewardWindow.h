#pragma once
// The window after a strategy-"C" lamp-wheel draw: every prize of the draw revealed one by one
// (0.15 s apart, as many as it has items); prop prizes are granted as it opens, and closing
// flies the money when a red-packet cash prize was drawn. Red3DrawPayout pays a draw whose
// window is gone before it could be shown, so every draw is paid once.
#include <functional>
#include <memory>

#include "cashRedPacket/core/LotteryMessages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

struct Red3GetTenRewardParams {
    std::shared_ptr<const GCRed3Lottery> gcRed3Lottery{};
    std::function<void()> closeAction{};
};

// One reward item of the ten-prize window.
class Reward3Get100RewardItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> desc;
    void Fill(const SingleDrawTemplate& prize);
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3GetTenRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::GameObject> rewardList;
    void Reflect(engine::FieldVisitor& v) override;
};

// A draw's payment: the balance and the props, each once.
class Red3DrawPayout {
public:
    explicit Red3DrawPayout(std::shared_ptr<const GCRed3Lottery> reply) : reply(std::move(reply)) {}
    std::shared_ptr<const GCRed3Lottery> reply;
    bool moneyTaken = false;
    bool propsGranted = false;
    bool broadcast = false;

    // Sets the balance from the reply (no broadcast yet); once.
    void TakeMoney();
    // Grants the prop prizes of both lists to the host; once.
    void GrantProps();
    // Broadcasts the balance (after the flight, or at once when nothing will fly); once.
    void Broadcast();
    // A draw no window will show: all three now.
    void PayUnseen();
    bool HasRedPacket() const;
};

class Red3GetTenRewardWindow
    : public vumo::uiframework::Window<Red3GetTenRewardWindow, Red3GetTenRewardWindowCtrl,
                                       Red3GetTenRewardParams> {
public:
    static constexpr float showRewardInterval = 0.15f;
    // Opens the window for `payout`; pays it unseen when the window cannot open.
    static void Show(std::shared_ptr<Red3DrawPayout> payout);

    void OnLoadSuccess() override;
    void OnClose() override;
    int startNum = 0;
    bool isHaveRedPacket = false;
    int Revealed() const { return startNum; }

protected:
    void OnCreated() override;

private:
    static engine::Routine Reveal(engine::Handle<Red3GetTenRewardWindow> window);
    std::vector<engine::Handle<Reward3Get100RewardItem>> rewardItems_;
    std::shared_ptr<Red3DrawPayout> payout_;
    static inline std::shared_ptr<Red3DrawPayout> opening_;
};

}  // namespace vumo::cashRedPacket
