#pragma once
// The song-type carousel of the main screen: refreshes its scroll flow on creation.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "framework/gameui/UI_Control_ScrollFlow.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/ui/IRelease.h"

class SongHomeManager : public engine::Component {
public:
    static SongHomeManager* Instance() { return instance_.Get(); }

    engine::Ref<UI_Control_ScrollFlow> UiControlScrollFlow;
    std::vector<std::string> songTypes;  // four disc sprites, by song type

    // Gives the carousel's items, from the third and wrapping round, the types `current`,
    // `current + 1`, ... (modulo 4) and activates them.
    void RefreshSongHomes(int current);

    void Reflect(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    static inline PublishedInstance<SongHomeManager> instance_;
    vumo::uiframework::FEventConnection songChange_;
};
