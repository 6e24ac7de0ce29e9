#pragma once
// An idiom in a list: shows its word; a tap opens the explanation window for it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ExplainItem : public engine::Component {
public:
    int idiomId = 0;
    engine::Ref<engine::Text> Word;
    engine::Ref<engine::Button> ExplainItemClick;

    void Show(int id, const std::string& word);
    // Opens WindowType::ExplainWindow with this idiom; false (and a log line) when this build
    // has no such window.
    bool Open() const;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
