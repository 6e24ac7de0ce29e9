#pragma once
// A text control that fills itself from the red-packet text table by key whenever it is
// enabled: the key's text, optionally tinted at a random point of a colour range, "XXX"
// filled, and upper-cased.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vumo::cashRedPacket {

class RedPacketLocalizedText : public engine::Component {
public:
    std::string textID;  // the key
    std::string XXX;     // put in place of "XXX"; empty for none
    bool capitalized = false;
    bool randomColor = false;
    // The colour range a random tint is taken from (start to end).
    engine::Color colorRangeFrom = engine::Color::White();
    engine::Color colorRangeTo = engine::Color::White();

    void UpdateText();

    void OnEnable() override { UpdateText(); }
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
