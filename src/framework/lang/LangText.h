#pragma once
// Beside a text control: on creation replaces the control's text (its key) by the device
// language's text, gives it the shared font of non-Chinese languages ("new") and applies the
// first per-language setting that matches.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Written in layouts as "langName=en,bestFit=true,fontSize=24,height=60" (any part optional).
struct LangTextConfig {
    std::string langName;
    bool bestFit = false;
    int fontSize = 0;
    int height = 0;

    static std::optional<LangTextConfig> Parse(std::string_view text);
    std::string ToString() const;
};

class LangText : public engine::Component {
public:
    static constexpr const char* kSharedFont = "new";
    // Shared by every LangText; empty until a non-Chinese language sets it.
    static inline std::string defaultFont;

    engine::OptionalRef<engine::Text> text;  // the control; this object's Text when unset
    std::vector<LangTextConfig> langConfigs;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
