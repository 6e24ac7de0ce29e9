#pragma once
// One character of an idiom's explanation with its pronunciation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ExplainCharItem : public engine::Component {
public:
    engine::Ref<engine::Text> word;
    engine::OptionalRef<engine::Text> pron;

    void Show(const std::string& character, const std::string& pronunciation);

    void Reflect(engine::FieldVisitor& v) override;
};
