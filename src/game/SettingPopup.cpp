/*
 * Passes the presses of the two buttons to the sound and music managers, then redraws both images
 * from the stored preferences. The popup keeps no state of its own, so a press that changed
 * nothing leaves the images as they were.
 */
#include "game/SettingPopup.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiHelpers.h"

namespace ui = vumo::uiframework;

namespace {
void SetSprite(const engine::Ref<engine::Button>& button, const std::vector<std::string>& sprites,
               size_t index) {
    // A sprite list that is too short leaves the image as it is.
    if (index >= sprites.size() || !button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = sprites[index];
}
bool On(const char* key) {
    return engine::PlayerPrefs::GetInt(key) == 1;
}
}  // namespace

void SettingPopup::Reflect(engine::FieldVisitor& v) {
    v.Field("MusicBtn", MusicBtn);
    v.Field("SoundBtn", SoundBtn);
    v.Field("MusicSprites", MusicSprites);
    v.Field("SoundSprites", SoundSprites);
}

void SettingPopup::Start() {
    ui::OnClick(SoundBtn, [this] { OnSound(); });
    ui::OnClick(MusicBtn, [this] { OnMusic(); });
    ShowStates();
}

void SettingPopup::ShowStates() {
    // The two lists run in opposite order: on is index 1 for sound but index 0 for music.
    SetSprite(SoundBtn, SoundSprites, On(SoundManager::kSoundEnabled) ? 1 : 0);
    SetSprite(MusicBtn, MusicSprites, On(BackgroundMusic::kMusicEnabled) ? 0 : 1);
}

void SettingPopup::OnSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ToggleSound();
    ShowStates();
}

void SettingPopup::OnMusic() {
    // The music handler is given the state stored before the press.
    if (BackgroundMusic* music = BackgroundMusic::Instance())
        music->OnMusicButtonPressed(On(BackgroundMusic::kMusicEnabled));
    ShowStates();
}
