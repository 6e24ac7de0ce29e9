/*
 * Turns an item's value into its look: a new value ends in Apply, which asks the parent carousel's
 * curves for x, alpha and scale. Init has to come first, since Apply does nothing without a
 * parent.
 */
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/gameui/UI_Control_ScrollFlow.h"

void UI_Control_ScrollFlow_Item::Init(UI_Control_ScrollFlow* parent) {
    parent_ = parent;
    if (auto* image = GetComponent<engine::Image>()) color_ = image->color;
}

void UI_Control_ScrollFlow_Item::Drag(float d) {
    SetValue(v + d);
}

void UI_Control_ScrollFlow_Item::SetValue(float value) {
    v = value;
    Apply();
}

void UI_Control_ScrollFlow_Item::Apply() {
    if (!parent_) return;
    engine::RectTransform& t = transform();
    engine::Vec3 p = t.localPosition();
    p.x = parent_->GetPosition(v);
    t.SetLocalPosition(p);
    // Starts from the colour Init kept, so a tint put on the image later is overwritten here.
    if (auto* image = GetComponent<engine::Image>())
        image->color = color_.WithAlpha(parent_->GetApa(v));
    sv = parent_->GetScale(v);
    t.localScale = {sv, sv, 1};
}

IScrollFlowCard* UI_Control_ScrollFlow_Item::Card() const {
    for (auto& c : gameObject().components())
        if (auto* card = dynamic_cast<IScrollFlowCard*>(c.get()); card && !c->IsDestroying())
            return card;
    return nullptr;
}
