// Input the engine decodes or lays out: layouts, rich-text markup, format patterns with server
// text, clip bytes and picture bytes.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/layout/Layout.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace fuzz {

namespace {

std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input split at its first zero byte; the second part is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
    size_t at = text.find('\0');
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

int Layouts(const uint8_t* data, size_t size) {
    Prepare();
    std::string_view text = Text(data, size);
    std::vector<std::string> errors;
    engine::Layout::ValidateText(text, errors);
    if (engine::GameObject* built = engine::Layout::InstantiateText(text))
        engine::DestroyImmediate(built);
    return 0;
}

int RichText(const uint8_t* data, size_t size) {
    Prepare();
    if (size > 4096) return 0;  // a label holds a line or a paragraph, not a book
    std::string_view text = Text(data, size);
    engine::TextStyle style;
    style.fontSize = 24;
    engine::TextLayoutResult out;
    engine::TextLayout::Build(text, style, {0, -200, 400, 200}, out);
    style.bestFit = true;
    style.richText = false;
    engine::TextLayoutResult plain;
    engine::TextLayout::Build(engine::TextLayout::EscapeMarkup(text), style, {0, -100, 300, 100},
                              plain);
    engine::TextLayout::StripMarkup(text);
    return 0;
}

int FormatPatterns(const uint8_t* data, size_t size) {
    auto [pattern, server] = Split(Text(data, size));
    engine::Format(pattern, server, 42, -3.25, int64_t(1) << 40, true);
    engine::Format(server, pattern);
    engine::FormatValue(engine::FormatArg(2.5), server.substr(0, 32));
    engine::FormatValue(engine::FormatArg(int64_t(-7)), server.substr(0, 32));
    return 0;
}

int AudioClips(const uint8_t* data, size_t size) {
    Prepare();
    engine::AudioClip::FromBytes(std::span<const uint8_t>(data, size), "fuzz");
    return 0;
}

int Images(const uint8_t* data, size_t size) {
    Prepare();
    engine::Texture::FromEncoded(std::span<const uint8_t>(data, size));
    return 0;
}

}  // namespace fuzz
