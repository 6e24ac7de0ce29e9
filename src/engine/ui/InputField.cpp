/*
 * Filters entered text into a UTF-8 string and keeps a label, a placeholder and a caret object in
 * step with it. Typed and assigned text passes one code point at a time through Append, which
 * decides what enters the string. Typing and deleting then end in Changed, which refreshes the
 * label and raises onValueChanged. The caret is held as a count of code points, and CaretByte
 * turns it into a byte offset when the text is cut. LateUpdate picks up values written straight
 * into the text field, then has the caret drawn.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// In the order of the ContentType enumerators, because Reflect passes this table along with the
// enum value.
constexpr const char* kContentTypeNames[] = {"Standard",     "IntegerNumber", "DecimalNumber",
                                             "Alphanumeric", "Name",          "EmailAddress",
                                             "Password"};

// Reads the sequence length from the high bits of the lead byte: 0xC3 >> 5 is 0x6, so 2 bytes;
// 0xE2 >> 4 is 0xE, so 3. The result is at least 1, so loops that step by it always advance.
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
        // Cut to the bytes left, so a truncated last sequence is passed on as a shorter piece.
        size_t len = std::min(CodePointLength(s[i]), s.size() - i);
        f(s.substr(i, len));
        i += len;
    }
}

}  // namespace

// `out` is both the text before the insertion point, which the rules look back at, and the target.
// A refused code point leaves it unchanged, so callers can go on with the next one.
bool InputField::Append(std::string& out, std::string_view cp, std::string_view rest) const {
    // Both sides of the caret count: with a limit of 5, two characters before and two after, one
    // more fits (4 < 5) and the next is refused (5 >= 5).
    if (characterLimit > 0 && int(CountCodePoints(out) + CountCodePoints(rest)) >= characterLimit)
        return false;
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
            if (c == '-' && out.empty() && !rest.starts_with('-')) break;
            if (!std::isdigit(c)) return false;
            break;
        case ContentType::DecimalNumber:
            if (!ascii) return false;
            if (c == '-' && out.empty() && !rest.starts_with('-')) break;
            // A second point falls through to the digit test and is refused, so assigning "1.2.3"
            // gives "1.23".
            if (c == '.' && out.find('.') == std::string::npos &&
                rest.find('.') == std::string_view::npos)
                break;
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
                // Stored in its changed case, so this must return before the general append adds
                // it again. "jOHN smith" becomes "John Smith".
                out.push_back(char(wordStart ? std::toupper(c) : std::tolower(c)));
                return true;
            }
            break;  // letters of other scripts are accepted as typed
        }
        case ContentType::EmailAddress: {
            if (!ascii) return false;
            static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~";
            if (c == '@') {
                if (out.find('@') != std::string::npos || rest.find('@') != std::string_view::npos)
                    return false;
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

// Refused code points are dropped singly, so "12a3" in an IntegerNumber field becomes "123". If
// the filtered result equals the present text, the caret stays and no event is raised.
void InputField::Assign(std::string_view value, bool notify) {
    std::string next;
    ForEachCodePoint(value, [&](std::string_view cp) { Append(next, cp); });
    if (next == text) return;
    text = std::move(next);
    caret_ = int(CountCodePoints(text));  // a new text puts the caret at its end
    RestartBlink();
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

// Walks caret_ code points from the start: with a two-byte letter before a "1", caret 1 gives byte
// 2. A caret beyond the end gives text.size().
size_t InputField::CaretByte() const {
    size_t i = 0;
    for (int n = 0; n < caret_ && i < text.size(); ++n) i += CodePointLength(text[i]);
    return std::min(i, text.size());
}

void InputField::SetCaretPosition(int position) {
    int count = int(CountCodePoints(text));
    caret_ = std::clamp(position, 0, count);
    RestartBlink();
}

void InputField::RestartBlink() {
    blinkStart_ = Time::unscaledTime();
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    double period = 1.0 / caretBlinkRate;
    // Counted from the last RestartBlink, so a caret that just moved starts lit. At 2 blinks per
    // second the period is 0.5 s, of which the first 0.25 s is lit.
    double phase = std::fmod(Time::unscaledTime() - blinkStart_, period);
    return phase < period / 2;
}

void InputField::Changed() {
    RestartBlink();
    UpdateLabel();
    onValueChanged.Invoke(text);
}

void InputField::SetText(std::string_view value) {
    Assign(value, true);
}
void InputField::SetTextWithoutNotify(std::string_view value) {
    Assign(value, false);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || readOnly) return;
    // Set before SetSelected, so an OnSelect arriving from it returns at the first test.
    focused_ = true;
    caret_ = int(CountCodePoints(text));
    RestartBlink();
    if (auto* es = EventSystem::current(); es && es->selected() != &gameObject())
        es->SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection changes, so an OnDeselect arriving from SetSelected returns at
    // once and onEndEdit is raised once per edit.
    focused_ = false;
    if (auto* es = EventSystem::current(); es && es->selected() == &gameObject())
        es->SetSelected(nullptr);
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    ActivateInputField();
    // Activation puts the caret at the end, so the click position comes second. A read-only field
    // does not take the focus, hence the test.
    if (focused_) SetCaretPosition(CaretAt(data.position));
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    size_t at = CaretByte();
    std::string next = text.substr(0, at);
    std::string_view rest = std::string_view(text).substr(at);
    int added = 0;
    // A true from Append adds 1, so `added` counts accepted code points, the unit of caret_.
    ForEachCodePoint(utf8, [&](std::string_view cp) { added += Append(next, cp, rest); });
    if (added == 0) return;
    text = next + std::string(rest);
    caret_ += added;
    Changed();
}

void InputField::OnBackspace() {
    if (!focused_ || readOnly || caret_ == 0) return;
    size_t end = CaretByte();
    // Steps back over continuation bytes (10xxxxxx) to the lead byte. For "a" and a two-byte
    // letter, end is 3, i goes from 2 to 1 and two bytes are erased.
    size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i, end - i);
    --caret_;
    Changed();
}

void InputField::OnEditKey(EditKey key) {
    if (!focused_) return;
    int count = int(CountCodePoints(text));
    switch (key) {
        case EditKey::Delete: {
            if (readOnly || caret_ >= count) return;
            size_t at = CaretByte();
            text.erase(at, CodePointLength(text[at]));
            Changed();
            return;
        }
        case EditKey::Left:
            SetCaretPosition(caret_ - 1);
            return;
        case EditKey::Right:
            SetCaretPosition(caret_ + 1);
            return;
        case EditKey::Home:
            SetCaretPosition(0);
            return;
        case EditKey::End:
            SetCaretPosition(count);
            return;
    }
}

// Measures the label's text, not `text`: a password shows one asterisk per code point, so the
// index of a stop is still a caret position. Without a label the caret goes to the end.
int InputField::CaretAt(Vec2 world) {
    auto* label = textComponent.Get<Text>();
    if (!label) return int(CountCodePoints(text));
    TextStyle style = label->style();
    style.fontSize =
        label->layout().fontSizeUsed > 0 ? label->layout().fontSizeUsed : style.fontSize;
    std::vector<float> stops = TextLayout::CaretStops(label->text, style);
    const RectTransform& rt = label->transform();
    Rect rect = rt.rect();
    float lineWidth = TextLayout::LineWidth(label->text, style);
    int column = int(style.alignment) % 3;
    float start = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - lineWidth) / 2
                                : rect.x + rect.width - lineWidth;
    float x = rt.LocalToWorld().Inverse().Apply(world).x - std::round(start);
    int best = 0;
    // The strict comparison keeps the earlier stop on a tie: with stops 0, 10 and 22, both x = 15
    // (5 against 7) and x = 16 (6 against 6) pick 1.
    for (int i = 1; i < int(stops.size()); ++i)
        if (std::abs(stops[size_t(i)] - x) < std::abs(stops[size_t(best)] - x)) best = i;
    return best;
}

void InputField::UpdateCaret() {
    auto* label = textComponent.Get<Text>();
    if (!label) return;
    GameObject* caret = caretObject_.Get();
    if (!caret) {
        if (!focused_) return;  // made on the first focus
        caret = GameObject::Create("Caret", &label->gameObject());
        auto* image = caret->AddComponent<Image>();
        image->raycastTarget = false;
        caretObject_ = caret;
    }
    bool visible = caretVisible();
    if (caret->activeSelf() != visible) caret->SetActive(visible);
    if (!visible) return;
    auto* image = caret->GetComponent<Image>();
    if (image) image->color = caretColor;

    TextStyle style = label->style();
    style.fontSize =
        label->layout().fontSizeUsed > 0 ? label->layout().fontSizeUsed : style.fontSize;
    std::vector<float> stops = TextLayout::CaretStops(label->text, style);
    float offset = stops[size_t(std::clamp(caret_, 0, int(stops.size()) - 1))];
    Rect rect = label->transform().rect();
    float lineWidth = TextLayout::LineWidth(label->text, style);
    int column = int(style.alignment) % 3, row = int(style.alignment) / 3;
    float start = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - lineWidth) / 2
                                : rect.x + rect.width - lineWidth;
    float height = std::min(rect.height, float(style.fontSize) * 1.2f);
    float centreY = row == 0   ? rect.y + rect.height - height / 2
                    : row == 1 ? rect.y + rect.height / 2
                               : rect.y + height / 2;
    RectTransform& rt = caret->transform();
    // Anchored to the label's lower-left corner, so the rectangle's own origin is subtracted from
    // the position below.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {caretWidth, height};
    rt.anchoredPosition = {std::round(start) + offset - rect.x, centreY - rect.y};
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
    // LateUpdate compares against this copy to notice direct writes to `text`.
    shown_ = text;
    shownValid_ = true;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Loses the focus quietly: an edit cut short by hiding (or a scene ending) is no submission.
    if (GameObject* caret = caretObject_.Get()) caret->SetActive(false);
    if (focused_) {
        // With the flag already down, an OnDeselect caused by SetSelected cannot raise onEndEdit.
        focused_ = false;
        if (auto* es = EventSystem::current(); es && es->selected() == &gameObject())
            es->SetSelected(nullptr);
    }
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (!shownValid_ || shown_ != text) {  // text may have been written directly
        UpdateLabel();
        // A shorter text pulls the caret back to its end. Values arriving this way skip Append's
        // rules and raise no onValueChanged.
        caret_ = std::min(caret_, int(CountCodePoints(text)));
    }
    UpdateCaret();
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
