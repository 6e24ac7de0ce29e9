#pragma once
// An answer choice of the exam mode: shows a text; a tap hands its id to whoever set `call`.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Choice : public engine::Component {
public:
    engine::Ref<engine::Text> word;
    engine::Ref<engine::Button> Click;
    int id = 0;
    std::function<void(int)> call;

    void Fill(const std::string& text);
    void Reset();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
