/*
 * Keeps one button of a row highlighted. Start ties each button to its place in the list and
 * selects the first; a tap and a direct call both go through Select, which repaints the whole row.
 */
#include "framework/gameui/buttonGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void buttonGroup::Reflect(engine::FieldVisitor& v) {
    v.Field("buttons", buttons);
    v.Field("colorSelected", colorSelected);
    v.Field("colorDefault", colorDefault);
    v.Field("bigWidth", bigWidth);
    v.Field("bigHeight", bigHeight);
    v.Field("smallWidth", smallWidth);
    v.Field("smallHeight", smallHeight);
    v.Field("colorChange", colorChange);
    v.Field("sizeChange", sizeChange);
    v.Field("textChange", textChange);
}

void buttonGroup::Start() {
    // The listener holds a handle, checked on each tap, because a button can outlive this
    // component.
    engine::Handle<buttonGroup> self(this);
    for (int i = 0; i < int(buttons.size()); ++i)
        if (auto* button = buttons[size_t(i)])
            button->onClick.AddListener([self, i] {
                if (self) self->Select(i);
            });
    Select(0);
}

void buttonGroup::Select(int index) {
    for (engine::Button* button : buttons.Live()) SetLook(button->gameObject(), false);
    // The row is already painted unselected here, so an index such as -1 clears the highlight and
    // leaves selected_ as it was.
    if (index < 0 || index >= int(buttons.size())) return;
    selected_ = index;
    if (engine::Button* button = buttons[size_t(index)]) SetLook(button->gameObject(), true);
}

void buttonGroup::SetLook(engine::GameObject& button, bool selected) {
    if (colorChange)
        if (auto* image = button.GetComponent<engine::Image>())
            image->color = selected ? colorSelected : colorDefault;
    if (sizeChange)
        button.transform().sizeDelta =
            selected ? engine::Vec2{bigWidth, bigHeight} : engine::Vec2{smallWidth, smallHeight};
    // The label colour is rebuilt from white, so a tint from the layout is lost while this switch
    // is on.
    if (textChange)
        if (auto* label = button.GetComponentInChildren<engine::Text>(true))
            label->color = engine::Color::White().WithAlpha(selected ? 1.f : 0.8f);
}
