/*
 * Shows one toast at a time by fading a text and its backing with tweens. Awake publishes the
 * first component as the shared instance and installs ShowThroughToast as the global tips hook,
 * which leads messages to ShowTips or, with no instance, to the log. ShowTips sizes the backing,
 * starts the fades and holds _tipIsPlaying until the fade-out completes; OnDestroy takes instance
 * and hook away again.
 */
#include "cashRedPacket/ui/RedPacketTipsManager.h"

#include <string>

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace vumo::cashRedPacket {

namespace {

// Counts UTF-8 code points, not bytes: a three-byte Chinese character counts as one.
size_t CharacterCount(std::string_view s) {
    size_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes belong to the character before
    return count;
}

void ShowThroughToast(const std::string& text) {
    if (RedPacketTipsManager* toast = RedPacketTipsManager::Instance())
        toast->ShowTips(text);
    else
        engine::Log::Info(text);
}

}  // namespace

engine::Vec2 RedPacketTipsManager::BackingSize(std::string_view s, int fontSize, float tipsWidth) {
    float remaining = float(fontSize) * float(CharacterCount(s));
    float height = kLineHeight;
    // A width of zero or less would keep the loop below from ending.
    if (tipsWidth <= 0) return {tipsWidth, height};
    // With font size 40, 50 characters need 2000; against a width of 900 that shrinks to 1100,
    // then 200, and the height goes 100, 200, 400.
    while (remaining > tipsWidth) {
        height *= 2;
        remaining -= tipsWidth;
    }
    return {tipsWidth, height};
}

void RedPacketTipsManager::Reflect(engine::FieldVisitor& v) {
    v.Field("tipsWidth", tipsWidth);
    v.Field("_tips", _tips);
    v.Field("_tipsFather", _tipsFather);
    v.Field("redPointCenter", redPointCenter);
}

void RedPacketTipsManager::Awake() {
    if (RedPacketTipsManager* held = instance.Get(); held && held != this) {
        engine::Destroy(this);
        return;
    }
    instance.Publish(this);
    // The topmost ancestor is kept, and with it the whole tree this component sits in.
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine::DontDestroyOnLoad(root);
    RedPacketGlobalConfig::tipsHook = &ShowThroughToast;
    if (redPointCenterSink) redPointCenterSink(redPointCenter.Get());
}

void RedPacketTipsManager::OnDestroy() {
    // A duplicate removed by Awake also ends here; without this check it would take the live
    // toast's instance and hook away.
    if (instance.Get() != this) return;
    instance.Reset();
    RedPacketGlobalConfig::tipsHook = nullptr;
}

void RedPacketTipsManager::ShowTips(std::string_view s) {
    if (_tipIsPlaying) return;
    auto* text = _tips.Get();
    auto* backing = _tipsFather.Get();
    if (!text || !backing) {
        engine::Log::Warning(engine::Str("RedPacketTipsManager: no toast controls for ", s));
        return;
    }
    _tipIsPlaying = true;
    text->color.a = 0;
    backing->color.a = 0;
    text->text = std::string(s);
    engine::Vec2 size = BackingSize(s, text->fontSize, tipsWidth);
    engine::RectTransform& box = backing->transform();
    box.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    box.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    backing->gameObject().SetActive(true);
    engine::DoFade(*backing, kBackingAlpha, kFadeTime);
    engine::DoFade(*text, 1.f, kFadeTime);

    // The tween may outlast the toast or its controls, so the callback holds handles and tests
    // each one.
    engine::Handle<RedPacketTipsManager> self(this);
    engine::Handle<engine::Text> shownText(text);
    engine::Handle<engine::GameObject> backingObject(&backing->gameObject());
    // Only the backing fades out; the text keeps its alpha until the callback sets it to 0.
    auto fadeOut = engine::DoFade(*backing, 0.f, kFadeTime)
                       .SetDelay(kStayTime)
                       .OnComplete([self, shownText, backingObject] {
                           if (engine::Text* t = shownText.Get()) t->color.a = 0;
                           if (engine::GameObject* b = backingObject.Get()) b->SetActive(false);
                           if (RedPacketTipsManager* toast = self.Get())
                               toast->_tipIsPlaying = false;
                       });
    // Without tweens the toast could never end; let the next one through instead.
    if (!fadeOut.IsActive()) _tipIsPlaying = false;
}

}  // namespace vumo::cashRedPacket
