#include "cashRedPacket/ui/TaskRows.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red2TaskItem.h"
#include "cashRedPacket/ui/Red4SmallTaskWindow.h"
#include "engine/core/Format.h"
#include "engine/layout/Layout.h"
#include "engine/render/TextLayout.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket::taskrows {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

template <class Row>
void Show(Row& row, const TaskTemplate& t, void (Row::*claim)(), void (Row::*hint)()) {
    // Server text, shown as typed.
    SetText(row.title, engine::TextLayout::EscapeMarkup(t.desc));
    SetActive(row.haveGetRewardImg, false);
    SetActive(row.getRewardBtn, false);
    SetActive(row.cantGetRewardBtn, false);
    SetActive(row.getCashChanceIcon, t.showWithDraw == 1);
    SetText(row.progressText, engine::Str(t.finishNum, "/", t.targetNum));

    const bool grand = t.bonusNum == -1;
    const std::string amount = grand ? std::string("100万元") : t.GetShowBonusNum();
    if (CGBase::UserStrategy() == GCRegister::D_USER) {
        const bool shown = grand || t.bonusNum > 0;
        SetActive(row.RedRewardObj, shown);
        if (shown) SetText(row.rewardText, amount);
        SetActive(row.FuLiRewardObj, t.bonusNum2 > 0);
        if (t.bonusNum2 > 0)
            SetText(row.fuliRewardNum, RedPacketUtils::GetMoneySHow(t.bonusNum2) + "点");
    } else {
        SetActive(row.FuLiRewardObj, false);
        SetText(row.rewardText, amount);
    }
    if (engine::Image* icon = row.rewardIcon.Get())
        icon->sprite = t.isGoldReward() ? row.goldIcon : row.redIcon;

    engine::Handle<Row> self(&row);
    auto bind = [self](engine::Button* button, void (Row::*action)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (Row* r = self.Get()) (r->*action)();
        });
    };
    switch (t.state) {
        case 2:
            SetActive(row.haveGetRewardImg, true);
            break;
        case 1:
            SetActive(row.getRewardBtn, true);
            bind(row.getRewardBtn.Get(), claim);
            break;
        case 0:
            SetActive(row.cantGetRewardBtn, true);
            bind(row.cantGetRewardBtn.Get(), hint);
            break;
        default:
            break;
    }
}

template <class Row>
void Rebuild(std::vector<engine::Handle<Row>>& rows, engine::GameObject* model,
             engine::GameObject* list, const std::vector<TaskTemplate>& tasks, int type,
             bool immediate) {
    for (auto& handle : rows)
        if (Row* row = handle.Get()) {
            if (immediate)
                engine::DestroyImmediate(&row->gameObject());
            else
                engine::Destroy(&row->gameObject());
        }
    rows.clear();
    if (!list || !model) return;
    for (const TaskTemplate& task : tasks) {
        engine::GameObject* copy = engine::Layout::Clone(*model, list);
        if (!copy) continue;
        copy->transform().localScale = {1, 1, 1};
        copy->SetActive(true);
        if (Row* row = copy->GetComponent<Row>()) {
            row->Init(task, type);
            rows.emplace_back(row);
        }
    }
}

template void Show<Red2TaskItem>(Red2TaskItem&, const TaskTemplate&, void (Red2TaskItem::*)(),
                                 void (Red2TaskItem::*)());
template void Show<Red4SmallTaskItem>(Red4SmallTaskItem&, const TaskTemplate&,
                                      void (Red4SmallTaskItem::*)(), void (Red4SmallTaskItem::*)());
template void Rebuild<Red2TaskItem>(std::vector<engine::Handle<Red2TaskItem>>&, engine::GameObject*,
                                    engine::GameObject*, const std::vector<TaskTemplate>&, int,
                                    bool);
template void Rebuild<Red4SmallTaskItem>(std::vector<engine::Handle<Red4SmallTaskItem>>&,
                                         engine::GameObject*, engine::GameObject*,
                                         const std::vector<TaskTemplate>&, int, bool);

}  // namespace vumo::cashRedPacket::taskrows
