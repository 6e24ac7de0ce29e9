/*
 * Shows the total and weekly rankings and limits how often they are requested. Opening the window
 * or changing tab goes through OpenRank, which either redraws the list held in memory or sends a
 * request whose reply is stored, timed and shown by OnRank. ShowList then sets the tab images and
 * feeds the scroll control, which gets its row contents through a callback.
 */
#include "game/RankWindow.h"

#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "framework/gameui/UIScrollControl.h"
#include "framework/ui/UiHelpers.h"
#include "game/GameplayConstants.h"
#include "game/RankItem.h"
#include "net/CGData.h"
#include "net/GameNetWorkManager.h"

namespace ui = vumo::uiframework;

using GameBrisko::Game::Common::GameplayConstants;

const char* RankWindow::TimeKey(int type) {
    return type == 2 ? "WeekRank_first_time" : "Rank_first_time";
}

void RankWindow::OnInit() {
    RankWindowCtrl* c = ctrl();
    ui::OnClick(c->CloseBtn, [this] { UIManager::Hide(*this); });
    ui::OnClick(c->Rank, [this] {
        if (rankType != 1) OpenRank(1);
    });
    ui::OnClick(c->WeekRank, [this] {
        if (rankType != 2) OpenRank(2);
    });
}

void RankWindow::OnShow() {
    PlayID = GameplayConstants::UserId > 0 ? GameplayConstants::UserId : DefaultPlayId;
    OpenRank(1);
}

void RankWindow::OpenRank(int type) {
    rankType = type;
    // The reply time is kept in the preferences but the list only in memory, so a request is sent
    // when no list is held, however recent the time. An empty list counts as held.
    if (ListOf(type)) {
        int64_t now = engine::NowMillis();
        int64_t stored = now;  // a missing time counts as now
        engine::DateTime t;
        std::string text = engine::PlayerPrefs::GetString(TimeKey(type));
        if (!text.empty() && engine::ParseDateTime(text, t)) stored = engine::FromLocal(t);
        // With an interval of 10, a list fetched 9 minutes ago is reused and one fetched 10
        // minutes ago is asked for again.
        if (engine::TotalMinutesBetween(stored, now) < GameplayConstants::OpenRankInterval) {
            ShowList();
            return;
        }
    }
    GameNet::GameNetWorkManager::SendMessage(GameNet::CGData_Rank(PlayID, type))
        .OnReply([self = engine::Handle<RankWindow>(this)](GameNet::GCData_Rank& reply) {
            if (self) self->OnRank(reply);
        });
}

void RankWindow::OnRank(const GameNet::GCData_Rank& reply) {
    engine::PlayerPrefs::SetString(TimeKey(rankType),
                                   engine::GeneralDateTime(engine::ToLocal(engine::NowMillis())));
    ListOf(rankType) = reply.rankList;
    ShowList();
}

void RankWindow::ShowList() {
    RankWindowCtrl* c = ctrl();
    auto sprite = [c](bool current) {
        size_t i = current ? 0 : 1;
        return i < c->RankSwitch.size() ? c->RankSwitch[i] : std::string();
    };
    if (auto* image = c->RankImage.Get()) image->sprite = sprite(rankType == 1);
    if (auto* image = c->WeekRankImage.Get()) image->sprite = sprite(rankType == 2);
    auto& list = ListOf(rankType);
    auto* scroll = c->shopSv.Get();
    if (!scroll) return;
    engine::GameObject* listObject = &scroll->gameObject();
    if (!list || list->empty()) {
        listObject->SetActive(false);
        return;
    }
    listObject->SetActive(true);
    engine::Handle<RankWindow> self(this);
    // The tab is captured by value so that rows asked for later still read the list they were
    // opened with, even after rankType changes.
    int type = rankType;
    scroll->OpenControl(c->rankItem.Get(), int(list->size()), RowHeight,
                        [self, type](int index, engine::GameObject* row) {
                            if (!self || !row) return;
                            // The list is looked up afresh for each row because a newer reply may
                            // have replaced it with a shorter one.
                            auto& rows = self->ListOf(type);
                            if (!rows || index < 0 || index >= int(rows->size())) return;
                            if (auto* item = row->GetComponent<RankItem>())
                                item->GetInfo(index, (*rows)[size_t(index)]);
                        });
}
