/*
 * Dresses the bubble for an offer type and, on a tap, opens the reward window with that type
 * before the manager hides the bubble and restarts its count. One data object is made on first
 * need and reused by later calls.
 */
#include "game/ADBubble.h"

#include "engine/core/GameObject.h"
#include "engine/render/HtmlColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/UiHelpers.h"
#include "game/ADBubbleManager.h"

namespace ui = vumo::uiframework;

namespace ui = vumo::uiframework;

void ADBubble::Reflect(engine::FieldVisitor& v) {
    v.Field("img", img);
    v.Field("frame", frame);
    v.Field("clock", clock);
    v.Field("bubbles", bubbles);
    v.Field("Colors", Colors);
}

void ADBubble::Awake() {
    ui::OnClick(clock ? clock.Get() : GetComponent<engine::Button>(), this,
                &ADBubble::OnClickHandler);
    if (auto* f = frame.Get()) f->color = engine::Color::White();
}

void ADBubble::Init(AdBubbleType t) {
    type = t;
    if (!data) data = std::make_shared<AdBubbleWindowData>(t);
    data->type = t;
    const size_t i = size_t(t);
    // A type beyond either list leaves the sprite or the tint as it was, and so does a colour text
    // that fails to parse for the tint.
    if (auto* picture = img.Get(); picture && i < bubbles.size()) picture->sprite = bubbles[i];
    engine::Color tint;
    if (auto* f = frame.Get(); f && i < Colors.size() && engine::ParseHtmlColor(Colors[i], tint))
        f->color = tint;
}

void ADBubble::OnClickHandler() {
    // A tap may come before the first Init; the data then takes the current type field.
    if (!data) data = std::make_shared<AdBubbleWindowData>(type);
    if (UIManager* ui = UIManager::Instance()) ui->ShowWindow(WindowType::AdBubbleWindow, data);
    if (ADBubbleManager* manager = ADBubbleManager::Instance()) manager->HideBubble();
}
