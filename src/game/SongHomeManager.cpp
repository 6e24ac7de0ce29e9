#include "game/SongHomeManager.h"

#include "engine/core/GameObject.h"
#include "framework/gameui/UI_Control_ScrollFlow.h"
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"
#include "game/SongHome.h"
#include "net/GCData.h"
#include "net/GCHandler.h"

void SongHomeManager::Reflect(engine::FieldVisitor& v) {
    v.Field("UiControlScrollFlow", UiControlScrollFlow);
    v.Field("songTypes", songTypes);
}

void SongHomeManager::Awake() {
    instance_.Publish(this);
    // The category change is answered by the server, but nothing here acts on the answer yet.
    // The server may announce a song-type change; nothing here acts on it yet.
    songChange_ = GameNet::GCHandler::Subscribe<GameNet::GCData_Song_Change_Type>(
        [](GameNet::GCData_Song_Change_Type&) {});
    if (auto* flow = UiControlScrollFlow.Get()) flow->Refresh();
}

void SongHomeManager::OnDestroy() {
    instance_.Withdraw(this);
}

void SongHomeManager::RefreshSongHomes(int current) {
    auto* flow = UiControlScrollFlow.Get();
    if (!flow) return;
    auto& items = flow->List();
    size_t n = items.size();
    for (size_t k = 0; k < n; ++k) {
        UI_Control_ScrollFlow_Item* item = items[(2 + k) % n];
        int type = int((size_t(current) + k) % 4);
        if (auto* home = item->GetComponent<SongHome>())
            home->Init(type, size_t(type) < songTypes.size() ? songTypes[size_t(type)] : "");
        item->gameObject().SetActive(true);
    }
}
