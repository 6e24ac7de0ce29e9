/*
 * Fills the component factory with the song mode's parts in a single call. Ordinary components are
 * registered under a text name, windows under their WindowType value. Nothing is created here; the
 * entries only tie a key to a class.
 */
#include "game/GameWindowComponents.h"

#include "engine/core/ComponentFactory.h"
#include "game/AIAnswerManager.h"
#include "game/AIContainer.h"
#include "game/AIItem.h"
#include "game/BackButtonAction.h"
#include "game/EndWindow.h"
#include "game/GameFailWindow.h"
#include "game/GameWinWindow.h"
#include "game/PlayerHead.h"
#include "game/PopupCloser.h"
#include "game/RankItem.h"
#include "game/RankWindow.h"
#include "game/Redtips.h"
#include "game/SettingPopup.h"
#include "game/SettingSwitch.h"
#include "game/SongHome.h"
#include "game/SongHomeManager.h"
#include "game/SongTypeItem.h"
#include "game/SongTypeWindow.h"
#include "game/SoundItem.h"
#include "game/StartWindow.h"
#include "game/TipsWindow.h"
#include "game/WheelWindow.h"

// Run this before anything asks the factory for one of these keys. A new component needs its
// header above and an entry here.
void RegisterGameWindowComponents() {
    using engine::ComponentFactory::Register;
    // The text is a separate literal that the compiler can't check against the class: renaming
    // SoundItem in code leaves the key "SoundItem" as it was. A misspelt WindowType value, by
    // contrast, doesn't compile.
    Register<SoundItem>("SoundItem");
    Register<AIAnswerManager>("AIAnswerManager");
    Register<AIContainer>("AIContainer");
    Register<AIItem>("AIItem");
    RegisterWindow<GameWinWindow>(WindowType::GameWinWindow);
    RegisterWindow<GameFailWindow>(WindowType::GameFailWindow);
    RegisterWindow<EndWindow>(WindowType::EndWindow);
    RegisterWindow<RankWindow>(WindowType::RankWindow);
    Register<RankItem>("RankItem");
    Register<PlayerHead>("PlayerHead");
    RegisterWindow<TipsWindow>(WindowType::TipsWindow);
    Register<SettingPopup>("SettingPopup");
    Register<SettingSwitch>("SettingSwitch");
    Register<PopupCloser>("PopupCloser");
    Register<BackButtonAction>("BackButtonAction");
    Register<StartWindow>("StartWindow");
    RegisterWindow<SongTypeWindow>(WindowType::SongTypeWindow);
    Register<SongTypeItem>("SongTypeItem");
    Register<SongHome>("SongHome");
    Register<SongHomeManager>("SongHomeManager");
    Register<Redtips>("Redtips");
    RegisterWindow<WheelWindow>(WindowType::WheelWindow);
    Register<WheelData>("WheelData");
    Register<WheelButton>("WheelButton");
}
