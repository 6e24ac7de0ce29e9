#pragma once
// A single-line text entry: focused by a click, fed by the platform's text input while
// focused, with per-content-type character rules and a character limit (in characters, not
// bytes). Typing goes at the end; backspace removes the last character. Clicking elsewhere or
// submitting ends the edit (onEndEdit); being disabled drops the focus without it.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password
    };

    std::string text;
    ObjectRef textComponent;  // a Text showing the entry
    ObjectRef placeholder;    // a Graphic shown while the entry is empty
    int characterLimit = 0;   // 0: none
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    // Replaces the text, keeping only what the content type and limit allow.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Appends one code point if the rules allow it.
    bool Append(std::string& out, std::string_view codePoint) const;
    void Assign(std::string_view value, bool notify);
    void UpdateLabel();
    bool focused_ = false;
    std::string shown_;
    bool shownValid_ = false;
};

}  // namespace engine
