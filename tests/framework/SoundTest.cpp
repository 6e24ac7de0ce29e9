// Sound effects on pooled sources, the background music switches and the object pool, on the
// headless audio device and the manual clock.
#include <cstring>
#include <memory>

#include "FrameworkTestEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SoundFx.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/ObjectPool.h"

namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;

// Silent 16-bit mono WAV of the given length.
std::shared_ptr<engine::AudioClip> SilentClip(const std::string& name, float seconds) {
    // For 0.5 s this gives 22050 samples and 44100 data bytes, so the buffer holds 44144 bytes
    // with the 44-byte header. The samples stay zero, which is silence.
    const uint32_t rate = 44100, samples = uint32_t(seconds * rate), data = samples * 2;
    std::vector<uint8_t> wav(44 + data, 0);
    // Copying bytes avoids a cast to a wider type at an offset that may not be aligned for it. The
    // bytes land in host order, which matches WAV on a little-endian machine.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 + data - 8 = 36 + data.
    put32(4, 36 + data);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    // A format chunk of 16 bytes follows, with format 1 (plain PCM) and one channel.
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    // Bytes per second, with 2 bytes for each mono sample. The next two fields repeat that choice
    // as 2 bytes per frame and 16 bits per sample, so all three must change together.
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, data);
    return engine::AudioClip::FromBytes(wav, name);
}

class SoundTest : public fwtest::FrameworkTest {
protected:
    // Members are initialised in declaration order, so the audio device is installed before the
    // clips below are made. The comma expression merely gives the call a value to store; keep this
    // member first.
    bool audio = (engine::InstallAudio(engine, true), true);
    std::shared_ptr<engine::AudioClip> click = SilentClip("Sounds/click", 0.5f);
    std::shared_ptr<engine::AudioClip> longOne = SilentClip("Sounds/long", 1.0f);

    // Assembles the manager while its object is inactive and switches it on last, so the pool's
    // prefab and the sound list are already set when it becomes active. The SoundFx child is the
    // pool's template and stays inactive, and it counts as one child in the tests below.
    SoundManager* MakeSoundManager() {
        engine::GameObject* go = engine::GameObject::Create("SoundManager");
        go->SetActive(false);
        engine::GameObject* fx = engine::GameObject::Create("SoundFx", go);
        fx->SetActive(false);
        fx->AddComponent<engine::AudioSource>()->playOnAwake = false;
        fx->AddComponent<SoundFx>();
        go->AddComponent<ObjectPool>()->SetPrefab(fx);
        auto* manager = go->AddComponent<SoundManager>();
        manager->sounds = {click, longOne};
        go->SetActive(true);
        return manager;
    }
    // Asks the sources themselves whether they play, so the result does not depend on the
    // manager's or the pool's own records.
    static std::vector<SoundFx*> Playing(SoundManager& m) {
        std::vector<SoundFx*> out;
        for (SoundFx* fx : m.gameObject().GetComponentsInChildren<SoundFx>())
            if (fx->audioSource->isPlaying()) out.push_back(fx);
        return out;
    }
};

TEST_F(SoundTest, ClipsAreKnownByTheirShortName) {
    ASSERT_TRUE(click);
    SoundManager* m = MakeSoundManager();
    EXPECT_EQ(SoundManager::Instance(), m);
    // The clip is named "Sounds/click", but the key is just the part after the folder.
    EXPECT_TRUE(m->nameToSound.contains("click"));
    m->RemoveSounds({click});
    EXPECT_FALSE(m->nameToSound.contains("click"));
}

// The child count shows whether the pool had to make a source. It stays at 1 while sound is off
// and for an unknown name, then rises to 2 for the first real play.
TEST_F(SoundTest, SwitchedOffNoSourceIsTaken) {
    SoundManager* m = MakeSoundManager();
    SetInt("sound_enabled", 0);
    m->PlaySound("click");
    EXPECT_EQ(m->gameObject().childCount(), 1);  // the template alone
    m->ToggleSound();
    EXPECT_EQ(GetInt("sound_enabled"), 1);
    m->PlaySound("unknown");
    EXPECT_EQ(m->gameObject().childCount(), 1);
    m->PlaySound("click");
    EXPECT_EQ(m->gameObject().childCount(), 2);
}

TEST_F(SoundTest, EffectsTakeTheirOwnSourcesAndGiveThemBackAfterTheClip) {
    SoundManager* m = MakeSoundManager();
    m->SetSoundEnabled(true);
    m->PlaySound("click");
    m->PlaySound("click");
    auto playing = Playing(*m);
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_NE(playing[0], playing[1]);
    // By 0.65 s both effects are past their 0.6 s return, so both sources are back in the pool.
    Advance(0.65f);  // 0.5 s clip + 0.1 s
    EXPECT_TRUE(Playing(*m).empty());
    EXPECT_EQ(m->soundPool->FreeCount(), 2);
    m->PlaySound("click");
    ASSERT_EQ(Playing(*m).size(), 1u);
    // Either returned source may be handed out again; the test leaves the order open and checks
    // that no third one was made, as the free count drops from 2 to 1.
    EXPECT_TRUE(Playing(*m)[0] == playing[0] || Playing(*m)[0] == playing[1]);
    EXPECT_EQ(m->soundPool->FreeCount(), 1);
}

TEST_F(SoundTest, LoopedEffectsAlsoEndAfterOneLength) {
    SoundManager* m = MakeSoundManager();
    m->SetSoundEnabled(true);
    m->PlaySound("click", true);
    // At 0.5 s the clip has run its length once, but the return is due at 0.6 s, so the looping
    // source still plays. The next 0.15 s goes past that point.
    Advance(0.5f);
    EXPECT_EQ(Playing(*m).size(), 1u);
    Advance(0.15f);
    EXPECT_TRUE(Playing(*m).empty());
}

TEST_F(SoundTest, AnEarlierPlaysReturnDoesNotStopTheSourcesNextPlay) {
    SoundManager* m = MakeSoundManager();
    m->SetSoundEnabled(true);
    m->PlaySound("click");  // its return falls due at 0.6 s
    SoundFx* first = Playing(*m).at(0);
    Advance(0.2f);
    // Stopping early frees the source at 0.2 s, while the delayed return of the first play would
    // still fall due later. That stale return must not cut off whoever uses the source next.
    m->StopSound("click");
    EXPECT_TRUE(Playing(*m).empty());
    Advance(0.1f);
    m->PlaySound("long");  // reuses the same source until 1.4 s
    ASSERT_EQ(Playing(*m).size(), 1u);
    EXPECT_EQ(Playing(*m)[0], first);
    Advance(0.5f);  // past 0.6 s
    EXPECT_EQ(Playing(*m).size(), 1u);
    // The total is now 0.2 + 0.1 + 0.5 + 0.7 = 1.5 s, past the second play's own end at 0.3 + 1.0
    // + 0.1 = 1.4 s.
    Advance(0.7f);
    EXPECT_TRUE(Playing(*m).empty());
}

// Here the duplicate takes its whole object with it, not just the component. Once the first
// manager is destroyed, Instance returns null and makes no replacement.
TEST_F(SoundTest, ALaterManagerRemovesItsObject) {
    SoundManager* m = MakeSoundManager();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<ObjectPool>();
    other->AddComponent<SoundManager>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("Other"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), m);
    engine::Destroy(&m->gameObject());
    Step();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

class MusicTest : public SoundTest {
protected:
    // The clips are assigned while the object is inactive, so they are in place when it is
    // switched on. Their names keep the folder, whereas SwitchMusic is called with the short name.
    BackgroundMusic* MakeMusic() {
        engine::GameObject* go = engine::GameObject::Create("BackgroundMusic");
        go->SetActive(false);
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* music = go->AddComponent<BackgroundMusic>();
        music->clipBacks = {SilentClip("Sounds/BGM_Game", 2.f), SilentClip("Sounds/BGM_Home", 2.f)};
        go->SetActive(true);
        return music;
    }
};

TEST_F(MusicTest, StartSeedsTheSwitchesAndPlaysTheGameMusicAfterTheDelay) {
    BackgroundMusic* music = MakeMusic();
    // Both switches already read 1 before any step, so activating the music object is enough to
    // seed them.
    EXPECT_EQ(GetInt("sound_enabled"), 1);
    EXPECT_EQ(GetInt("music_enabled"), 1);
    engine::AudioSource* source = nullptr;
    // The sink is static and captures a local variable by reference, so it is cleared right after
    // the one step that needs it.
    BackgroundMusic::spectrumSink = [&](engine::AudioSource* s) { source = s; };
    Step();
    BackgroundMusic::spectrumSink = nullptr;
    EXPECT_EQ(source, music->audioSource.Get());
    EXPECT_EQ(music->audioSource->clip->name(), "Sounds/BGM_Game");
    EXPECT_FALSE(music->audioSource->mute);
    // The clip is chosen by the first frame, but playback waits for the delay, which has run out
    // by now. A time above zero shows that the clip is really advancing.
    Advance(0.6f);
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_GT(music->audioSource->time(), 0.f);
}

TEST_F(MusicTest, TheMusicSwitchGovernsContinue) {
    BackgroundMusic* music = MakeMusic();
    Advance(0.6f);
    // The argument is the reverse of the stored switch: true writes 0 and silences the music.
    // Until the switch is on again, neither Continue nor SetMute(false) may start it.
    music->OnMusicButtonPressed(true);
    EXPECT_EQ(GetInt("music_enabled"), 0);
    EXPECT_FALSE(music->audioSource->isPlaying());
    music->Continue();
    EXPECT_FALSE(music->audioSource->isPlaying());
    music->SetMute(false);
    EXPECT_FALSE(music->audioSource->isPlaying());
    music->OnMusicButtonPressed(false);
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_FALSE(music->audioSource->mute);
    // With the switch on, muting pauses the source instead of stopping it, and SetVolume(true)
    // sets it going again at volume 1.
    music->SetMute(true);
    EXPECT_TRUE(music->audioSource->isPaused());
    music->SetVolume(true);
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(music->audioSource->volume, 1);
    music->SetVolume(false);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0);
}

TEST_F(MusicTest, MutedFromTheStartWhenMusicIsOff) {
    // Set before the music object exists, so that seeding finds a stored value and has to leave it
    // at 0.
    SetInt("music_enabled", 0);
    BackgroundMusic* music = MakeMusic();
    Step();
    EXPECT_TRUE(music->audioSource->mute);
    music->SwitchMusic("BGM_Home");
    EXPECT_EQ(music->audioSource->clip->name(), "Sounds/BGM_Home");
    // An unknown name keeps the current clip. Both switches of clip happen while the source is
    // muted.
    music->SwitchMusic("NoSuchMusic");
    EXPECT_EQ(music->audioSource->clip->name(), "Sounds/BGM_Home");
}

class ObjectPoolTest : public fwtest::FrameworkTest {
protected:
    ObjectPool* pool = nullptr;
    // The base fixture is constructed first, so objects can be created here. The pool's object is
    // switched on last, after prefab and initial size are set.
    ObjectPoolTest() {
        engine::GameObject* go = engine::GameObject::Create("Pool");
        engine::GameObject* item = engine::GameObject::Create("Item", go);
        item->SetActive(false);
        go->SetActive(false);
        pool = go->AddComponent<ObjectPool>();
        pool->SetPrefab(item);
        pool->initialSize = 2;
        go->SetActive(true);
    }
    int Children() const { return pool->gameObject().childCount() - 1; }  // less the template
};

TEST_F(ObjectPoolTest, MakesTheInitialObjectsOnTheFirstFrameAndHandsThemOutLastInFirstOut) {
    // Activation alone makes nothing; the two initial objects appear with the first step.
    EXPECT_EQ(Children(), 0);
    Step();
    EXPECT_EQ(Children(), 2);
    EXPECT_EQ(pool->FreeCount(), 2);
    engine::GameObject* a = pool->GetObject();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->GetComponent<PooledObject>()->pool.Get(), pool);
    engine::GameObject* b = pool->GetObject();
    pool->ReturnObject(a);
    // The second return of the same object is ignored. If it were stored twice, two later requests
    // could receive the same object.
    pool->ReturnObject(a);  // once only
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_FALSE(a->activeSelf());
    pool->ReturnObject(b);
    // The free list holds a, then b on top, so b comes out first and a after it.
    EXPECT_EQ(pool->GetObject(), b);
    EXPECT_EQ(pool->GetObject(), a);
}

TEST_F(ObjectPoolTest, AnEmptyPoolGrowsByOnePerRequestAndResetReturnsAll) {
    Step();
    pool->GetObject();
    pool->GetObject();
    EXPECT_EQ(pool->FreeCount(), 0);
    // The two initial objects are both out, so this request makes a third and the next one a
    // fourth.
    pool->GetObject();
    EXPECT_EQ(Children(), 3);
    pool->GetObject();
    EXPECT_EQ(Children(), 4);
    pool->Reset();
    EXPECT_EQ(pool->FreeCount(), 4);
    // Child 0 is the template, so the pooled objects are children 1 to 4.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(pool->gameObject().GetChild(i)->activeSelf());
}

}  // namespace
