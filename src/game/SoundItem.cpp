/*
 * Drives one answer button. SetData gives it a title and a choice index, a tap passes the lives
 * check and reports that index through the callback, and the owner then sets the verdict look or
 * flash. All looks go through SetLook, which uses one index for both the colours and the sprites.
 * Rest returns the button to its unset state for the next level.
 */
#include "game/SoundItem.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/HtmlColor.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"

namespace ui = vumo::uiframework;

namespace {
// The plain shadow beside a label (an Outline is a Shadow too, so it is skipped here).
engine::Shadow* PlainShadow(engine::GameObject* go) {
    if (!go) return nullptr;
    for (auto* s : go->GetComponents<engine::Shadow>())
        if (!dynamic_cast<engine::Outline*>(s)) return s;
    return nullptr;
}
}  // namespace

void SoundItem::Reflect(engine::FieldVisitor& v) {
    v.Field("click", click);
    v.Field("flicker", flicker);
    v.Field("exclude", exclude);
    v.Field("name", name);
    v.Field("Shadow", Shadow);
    v.Field("Outline", Outline);
    v.Field("Sprites", Sprites);
    v.Field("Colors", Colors);
    v.Field("id", id);
}

void SoundItem::Init(std::function<void(int)> callback) {
    call = std::move(callback);
    // The listener reads the callback at tap time, so a later Init replaces it without binding
    // again. Without a button nothing is marked as bound, and a later call can still bind.
    if (bound_) return;
    if (auto* button = click.Get()) {
        bound_ = true;
        engine::Handle<SoundItem> self(this);
        button->onClick.AddListener([self] {
            if (self) self->clickHandler();
        });
    }
}

bool SoundItem::CheckLives() {
    if (engine::PlayerPrefs::GetInt("num_lives") > 0) return true;
    if (UIManager* m = UIManager::Instance()) m->ShowWindow(WindowType::BuyLivesWindow);
    return false;
}

void SoundItem::clickHandler() {
    if (!CheckLives() || id == -1) return;
    // The selected look comes before the callback, so a look set by the callback is the one that
    // stays.
    SetLook(1);
    if (call) call(id);
}

void SoundItem::SetLook(int look) {
    engine::Color color;
    // A negative look becomes a huge index and fails both range checks. A missing or unreadable
    // colour leaves the title effects alone, while the sprite can still change.
    if (size_t(look) < Colors.size() && engine::ParseHtmlColor(Colors[size_t(look)], color)) {
        engine::GameObject* title = name.Object();
        if (auto* s = PlainShadow(Shadow ? Shadow.Object() : title)) s->effectColor = color;
        engine::Outline* outline = Outline.Get();
        if (!outline && title) outline = title->GetComponent<engine::Outline>();
        if (outline) outline->effectColor = color;
    }
    if (size_t(look) < Sprites.size())
        if (auto* image = click.Object() ? click.Object()->GetComponent<engine::Image>() : nullptr)
            image->sprite = Sprites[size_t(look)];
}

// Only the look is reset here; the choice index and the hint's exclusion stay, unlike in Rest.
void SoundItem::RestSelect() {
    SetLook(0);
}

void SoundItem::Rest() {
    SetLook(0);
    id = -1;
    ui::SetActive(exclude, false);
    ui::SetInteractable(click, true);
}

void SoundItem::SetExclude() {
    ui::SetActive(exclude, true);
    ui::SetInteractable(click, false);
}

void SoundItem::Fail() {
    if (auto* image = flicker.Get()) {
        engine::Tweens::Kill(image, true);  // a flash still running ends clear first
        // Four yoyo steps of 0.2 s fade to 0.4, back, to 0.4 and back, 0.8 s in all. An even
        // number ends at the starting alpha.
        engine::DoFade(*image, 0.4f, 0.2f).SetLoops(4, engine::LoopType::Yoyo);
    }
}

void SoundItem::ShowVerdict(bool right) {
    SetLook(right ? 3 : 2);
}

void SoundItem::SetData(const std::string& title, int choice) {
    if (auto* text = name.Get()) {
        text->richText = false;  // titles come from the server and show as typed
        text->text = title;
    }
    id = choice;
}
