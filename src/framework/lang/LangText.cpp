/*
 * Localises a text control once, in Awake: the text it holds is the key, and Lang supplies the
 * translation. The per-language settings travel through Reflect as strings, which Parse and
 * ToString convert.
 */
#include "framework/lang/LangText.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "framework/lang/Lang.h"

// Takes one comma-separated part per turn. "langName=en,fontSize=24" gives "en" and 24 and leaves
// bestFit false and height 0. An unknown key, a part without "=" or a bad number rejects the whole
// text, while an empty text gives the defaults.
std::optional<LangTextConfig> LangTextConfig::Parse(std::string_view text) {
    LangTextConfig config;
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        size_t eq = part.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string_view key = part.substr(0, eq), value = part.substr(eq + 1);
        if (key == "langName") {
            config.langName = std::string(value);
        } else if (key == "bestFit") {
            if (value != "true" && value != "false") return std::nullopt;
            config.bestFit = value == "true";
        } else if (key == "fontSize") {
            if (!engine::ParseInt(value, config.fontSize)) return std::nullopt;
        } else if (key == "height") {
            if (!engine::ParseInt(value, config.height)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return config;
}

std::string LangTextConfig::ToString() const {
    return engine::Format("langName={0},bestFit={1},fontSize={2},height={3}", langName,
                          bestFit ? "true" : "false", fontSize, height);
}

void LangText::Reflect(engine::FieldVisitor& v) {
    v.Field("text", text);
    std::vector<std::string> written;
    for (auto& config : langConfigs) written.push_back(config.ToString());
    std::vector<std::string> read = written;
    v.Field("langConfigs", read);
    // An unchanged list means the visitor only read the settings or had none to give, so the
    // parsed ones stay.
    if (read == written) return;
    langConfigs.clear();
    for (auto& entry : read) {
        if (auto config = LangTextConfig::Parse(entry))
            langConfigs.push_back(*config);
        else
            engine::Log::Warning(engine::Str("LangText: bad language setting ", entry));
    }
}

void LangText::Awake() {
    const Lang& lang = Lang::Instance();
    if (defaultFont.empty() && lang.Language() != "cn") {
        // Static, so a missing font is logged once and not for each text on screen.
        static bool reported = false;
        if (engine::Resources::Exists(kSharedFont))
            defaultFont = kSharedFont;
        else if (!std::exchange(reported, true))
            engine::Log::Error(engine::Str("LangText: font not found: ", kSharedFont));
    }
    engine::Text* control = text.Get();
    if (!control) control = GetComponent<engine::Text>();
    if (!control) {
        engine::Log::Warning(engine::Str("LangText: no text control on ", gameObject().Path()));
        return;
    }
    // Works one way: the key is overwritten, so a second pass would look up the translation. An
    // unknown key comes back unchanged.
    control->text = lang.translate(control->text);
    if (!defaultFont.empty()) control->font = defaultFont;
    for (const LangTextConfig& config : langConfigs) {
        if (config.langName != lang.Language()) continue;
        control->bestFit = config.bestFit;
        // Zero keeps the layout's own size. bestFit has no such unset value, so a matching entry
        // without it turns best fit off.
        if (config.fontSize != 0) control->fontSize = config.fontSize;
        if (config.height != 0)
            control->transform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                           float(config.height));
        break;
    }
}
