#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr const char* kContentTypeNames[] = {"Standard",     "IntegerNumber", "DecimalNumber",
                                             "Alphanumeric", "Name",          "EmailAddress",
                                             "Password"};

size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += CodePointLength(s[i])) ++n;
    return n;
}

// Calls f(codePoint) for each UTF-8 sequence.
template <class F>
void ForEachCodePoint(std::string_view s, F&& f) {
    for (size_t i = 0; i < s.size();) {
        size_t len = std::min(CodePointLength(s[i]), s.size() - i);
        f(s.substr(i, len));
        i += len;
    }
}

}  // namespace

bool InputField::Append(std::string& out, std::string_view cp) const {
    if (characterLimit > 0 && int(CountCodePoints(out)) >= characterLimit) return false;
    auto c = static_cast<unsigned char>(cp[0]);
    bool ascii = cp.size() == 1;
    if (ascii && (c < 0x20 || c == 0x7F)) return false;  // single line: no control characters
    auto lastIs = [&](char ch) { return !out.empty() && out.back() == ch; };
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            break;
        case ContentType::IntegerNumber:
            if (!ascii) return false;
            if (c == '-' && out.empty()) break;
            if (!std::isdigit(c)) return false;
            break;
        case ContentType::DecimalNumber:
            if (!ascii) return false;
            if (c == '-' && out.empty()) break;
            if (c == '.' && out.find('.') == std::string::npos) break;
            if (!std::isdigit(c)) return false;
            break;
        case ContentType::Alphanumeric:
            if (!ascii || !std::isalnum(c)) return false;
            break;
        case ContentType::Name: {
            if (ascii) {
                if (c == ' ') {
                    if (out.empty() || lastIs(' ')) return false;
                    break;
                }
                if (c == '\'') {
                    if (lastIs('\'') || lastIs(' ') || out.empty()) return false;
                    break;
                }
                if (!std::isalpha(c)) return false;
                // Each word starts with a capital, the rest is lower case.
                bool wordStart = out.empty() || lastIs(' ');
                out.push_back(char(wordStart ? std::toupper(c) : std::tolower(c)));
                return true;
            }
            break;  // letters of other scripts are accepted as typed
        }
        case ContentType::EmailAddress: {
            if (!ascii) return false;
            static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~";
            if (c == '@') {
                if (out.find('@') != std::string::npos) return false;
                break;
            }
            if (c == '.') {
                if (lastIs('.')) return false;
                break;
            }
            if (!std::isalnum(c) && kAllowed.find(char(c)) == std::string_view::npos) return false;
            break;
        }
    }
    out.append(cp);
    return true;
}

void InputField::Assign(std::string_view value, bool notify) {
    std::string next;
    ForEachCodePoint(value, [&](std::string_view cp) { Append(next, cp); });
    if (next == text) return;
    text = std::move(next);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string_view value) {
    Assign(value, true);
}
void InputField::SetTextWithoutNotify(std::string_view value) {
    Assign(value, false);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || readOnly) return;
    focused_ = true;
    if (auto* es = EventSystem::current(); es && es->selected() != &gameObject())
        es->SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (auto* es = EventSystem::current(); es && es->selected() == &gameObject())
        es->SetSelected(nullptr);
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    std::string next = text;
    bool changed = false;
    ForEachCodePoint(utf8, [&](std::string_view cp) { changed |= Append(next, cp); });
    if (!changed) return;
    text = std::move(next);
    UpdateLabel();
    onValueChanged.Invoke(text);
}

void InputField::OnBackspace() {
    if (!focused_ || readOnly || text.empty()) return;
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    UpdateLabel();
    onValueChanged.Invoke(text);
}

void InputField::OnSubmit() {
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    std::string_view display = text;
    std::string masked;
    if (contentType == ContentType::Password) {
        masked.assign(CountCodePoints(text), '*');
        display = masked;
    }
    if (auto* label = textComponent.Get<Text>()) {
        label->richText = false;  // typed text shows as typed
        if (label->text != display) label->text = display;
    }
    if (auto* ph = placeholder.target) {
        for (auto& c : ph->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get())) g->SetEnabled(text.empty());
    }
    shown_ = text;
    shownValid_ = true;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Loses the focus quietly: an edit cut short by hiding (or a scene ending) is no submission.
    if (focused_) {
        focused_ = false;
        if (auto* es = EventSystem::current(); es && es->selected() == &gameObject())
            es->SetSelected(nullptr);
    }
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (!shownValid_ || shown_ != text) UpdateLabel();  // text may have been written directly
}

void InputField::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("text", text);
    v.Field("textComponent", textComponent);
    v.Field("placeholder", placeholder);
    v.Field("characterLimit", characterLimit);
    v.Field("contentType", contentType, kContentTypeNames);
    v.Field("readOnly", readOnly);
}

}  // namespace engine
