#pragma once
// The floating ad bubble: its look marks what it offers; a tap opens the bubble's reward window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/AdBubbleWindowData.h"

class ADBubble : public engine::Component {
public:
    engine::Ref<engine::Image> img;             // the picture of the offer
    engine::Ref<engine::Image> frame;           // tinted by the type
    engine::OptionalRef<engine::Button> clock;  // this object's button when unset
    std::vector<std::string> bubbles;           // sprite per type
    std::vector<std::string> Colors;            // "#RRGGBB" per type
    AdBubbleType type = AdBubbleType::lives;
    std::shared_ptr<AdBubbleWindowData> data;

    void Init(AdBubbleType type);
    void OnClickHandler();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
