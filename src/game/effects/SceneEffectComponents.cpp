/*
 * Binds the effect classes to string names in the component factory, then installs the callback
 * that passes an audio source to the current spectrum bars.
 */
#include "game/effects/SceneEffectComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/sound/BackgroundMusic.h"
#include "game/effects/BarVisulization.h"
#include "game/effects/CashBar.h"
#include "game/effects/Disc.h"
#include "game/effects/EmperorManager.h"
#include "game/effects/FakePosManager.h"
#include "game/effects/FameItem.h"
#include "game/effects/GoldMoveManager.h"
#include "game/effects/GuideHandClickEffect.h"
#include "game/effects/HitManager.h"
#include "game/effects/PaoMaDengManager.h"

void RegisterSceneEffectComponents() {
    using engine::ComponentFactory::Register;
    // The strings are lookup keys spelled exactly like the classes, unusual spellings included;
    // changing one breaks whatever asks for the component by that name.
    Register<BarVisulization>("BarVisulization");
    Register<Disc>("Disc");
    Register<PaoMaDengManager>("PaoMaDengManager");
    Register<GoldMoveManager>("GoldMoveManager");
    Register<HitManager>("HitManager");
    Register<FameItem>("FameItem");
    Register<CashBar>("CashBar");
    Register<FakePos>("FakePos");
    Register<FakePosManager>("FakePosManager");
    Register<EmperorManager>("EmperorManager");
    Register<GuideHandClickEffect>("GuideHandClickEffect");
    // The framework's music cannot see the game's bars; it hands its source through this sink,
    // which finds the bars on screen (none: nothing to drive).
    BackgroundMusic::spectrumSink = [](engine::AudioSource* source) {
        // The bars are looked up on each call, so the callback holds no pointer to them and
        // follows along when another instance takes over.
        if (BarVisulization* bars = BarVisulization::Instance()) bars->SetAudioAudioSource(source);
    };
}
