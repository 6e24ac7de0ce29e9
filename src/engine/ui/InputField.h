#pragma once
// A single-line text entry: focused by a click, fed by the platform's text input while
// focused, with per-content-type character rules and a character limit (in characters, not
// bytes). While focused a caret blinks at the insertion point: typing goes there, backspace and
// delete remove the character before or after it, the arrow, Home and End keys move it, and a
// click puts it at the nearest character boundary. Clicking elsewhere or submitting ends the
// edit (onEndEdit); being disabled drops the focus without it.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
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
    float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it lit
    float caretWidth = 2;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    // Replaces the text, keeping only what the content type and limit allow.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused_; }
    // The insertion point, in characters from the start (0 to the character count).
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // Whether the caret is drawn this frame (focused and in the lit half of a blink).
    bool caretVisible() const;
    // The caret's object (a child of the text component), once the field has been focused.
    GameObject* caretObject() const { return caretObject_.Get(); }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;
    void OnEditKey(EditKey key) override;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Appends one code point if the rules allow it; `rest` is the text after the insertion
    // point, which counts for the limit and the once-only characters.
    bool Append(std::string& out, std::string_view codePoint, std::string_view rest = {}) const;
    void Assign(std::string_view value, bool notify);
    void UpdateLabel();
    // Byte offset of the caret in `text`.
    size_t CaretByte() const;
    void Changed();
    void RestartBlink();
    void UpdateCaret();
    // The caret stop nearest a world position, from the label's layout.
    int CaretAt(Vec2 world);
    bool focused_ = false;
    std::string shown_;
    bool shownValid_ = false;
    int caret_ = 0;
    double blinkStart_ = 0;
    Handle<GameObject> caretObject_;
};

}  // namespace engine
