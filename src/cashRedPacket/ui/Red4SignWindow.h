#pragma once
// The strategy-"D" sign-in window with its two sign-ins, each signed once a day after a
// rewarded video: the ten-day sign-in (ten consecutive days earn a turntable draw or a cash
// withdrawal) and the seven-day row, each day paying its page row's amount.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

// One day of the seven-day row.
class Red4Sign7ListItem : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
    engine::OptionalRef<engine::Outline> dayOutline;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> haveSignImg;
    engine::Ref<engine::GameObject> bg;
    engine::OptionalRef<engine::GameObject> currDaySprite;
    std::vector<std::string> showRewardImg;  // reward sprites by page row icon

    // From page row `id` (0 to 6) and the login record; false when the page has no such row.
    bool Init(int id);
    void Init(int day, const std::string& sprite, const std::string& text);
    bool IsHighlighted() const;
    bool IsSigned() const;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4SignWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::OptionalRef<engine::Text> sign1Title;
    engine::Ref<engine::Text> sign1Desc;
    engine::Ref<engine::Button> sign1Btn;
    engine::Ref<engine::Text> sign1BtnText;
    engine::OptionalRef<engine::Text> sign2Title;
    engine::Ref<engine::GameObject> sign2ListView;
    engine::Ref<engine::Button> sign2Btn;
    engine::Ref<engine::Text> sign2BtnText;
    engine::Ref<engine::Button> closeBtn;
    std::string noSignImg, haveSignImg;  // button sprites

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4SignWindow : public vumo::uiframework::Window<Red4SignWindow, Red4SignWindowCtrl> {
public:
    static constexpr const char* kTenDesc =
        "<color=#C84228>20元现金</color><size=26>\n连续签到10天可获得提现机会\n已连续签到{0}/10天</"
        "size>";

    void OnLoadSuccess() override;
    void RefreshData() override;
    void Refresh7DaySignPlane();
    void Refresh10DaySignPlane();
    void OnTenDayClick();
    void OnSevenDayClick();

    std::vector<engine::Handle<Red4Sign7ListItem>> red4Sign7ListItems;
    // A sign-in is on the wire (from the video's close to its reply): no second one meanwhile.
    bool isSignSending = false;

private:
    void CloseWindow();
};

}  // namespace vumo::cashRedPacket
