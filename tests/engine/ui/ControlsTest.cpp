/*
 * Drives buttons, toggles, sliders and input fields with simulated input and checks the state and
 * events that come out. Each fixture's SetUp builds a small widget tree on the shared canvas, adds
 * listeners that record what they are told, and runs a Step so the tree has been through a frame
 * before a test starts. Tests queue input with ui.Tap, Pointer or the Inject calls, and the next
 * Step handles it, so expectations come after that Step. Inputs queued before the same Step are
 * handled in the order they were queued.
 */
#include "UiTestSupport.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        panel = &ImageBox("Panel", canvas, {100, 100, 500, 500})->gameObject();
        // Ok sits at 100,100 inside Panel, which itself sits at 100,100, so on the canvas it
        // covers x 200 to 400 and y 200 to 280.
        Image* img = ImageBox("Ok", panel, {100, 100, 200, 80});
        button = img->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // A label inside the button is part of it.
        ImageBox("Label", &img->gameObject(), {10, 10, 50, 20});
        Step();
    }
    GameObject* panel = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapByPathClicksOnce) {
    EXPECT_TRUE(ui.Tap("Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 0);  // input is handled next frame
    Step();
    EXPECT_EQ(clicks, 1);
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.Tap("Canvas/Panel/Ok/Label"));
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TapRefusesWhatIsCoveredOrMissing) {
    // Created last, so it lies over the panel. It is fully transparent and still stops the tap:
    // what counts is the rectangle, not the visible alpha.
    ImageBox("Blocker", canvas, {0, 0, 720, 1280}, Color::Clear());
    EXPECT_FALSE(ui.Tap("Canvas/Panel/Ok"));
    EXPECT_FALSE(ui.Tap("Canvas/Panel/Nope"));
    Step(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NoClickAfterDragOrWhenNotInteractable) {
    // An offset of 30 is less than half the button's height of 80, so a drag from the centre ends
    // still over the button. The missing click is therefore due to the drag and not to a release
    // outside. Six frames leave room for the three steps and the release.
    EXPECT_TRUE(ui.Drag(&button->gameObject(), {0, 30}, 3));
    Step(6);
    EXPECT_EQ(clicks, 0);

    button->interactable = false;
    ui.Tap(&button->gameObject());
    Step();
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    // The group is on the parent while the button's own flag is true again, so a non-interactable
    // ancestor is enough to disable the button.
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.Tap(&button->gameObject());
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);

    group->interactable = true;
    ui.Tap(&button->gameObject());
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, UpOutsideDoesNotClickAndPressTintsTheTarget) {
    Vec2 c = UIService::CenterOf(button->gameObject());
    Pointer(PointerEvent::Type::Down, c);
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(button->target()->drawTint(), button->pressedColor);
    // Far outside both the button and its panel, in a frame of its own so that the Pressed state
    // could be seen first.
    Pointer(PointerEvent::Type::Up, {650, 1200});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->target()->drawTint(), button->normalColor);
}

TEST_F(UiTest, ToggleFlipsAndGroupKeepsOneOn) {
    GameObject* groupGo = GameObject::Create("Group", canvas);
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    Image* checks[3];
    for (int i = 0; i < 3; ++i) {
        Image* bg = ImageBox(Str("T", i), canvas, {100.f, 100.f + 100 * i, 80, 80});
        checks[i] = ImageBox("Check", &bg->gameObject(), {0, 0, 80, 80});
        // The check covers its whole toggle, so it is left out of hit testing and the background
        // takes the tap.
        checks[i]->raycastTarget = false;
        toggles[i] = bg->gameObject().AddComponent<Toggle>();
        toggles[i]->graphic.target = &checks[i]->gameObject();
        toggles[i]->SetGroup(group);
    }
    int changes = 0;
    // Counts changes of the third toggle in both directions: switching on makes 1, the tap that is
    // refused adds nothing, and switching off once the group allows it makes 2.
    toggles[2]->onValueChanged.AddListener([&](bool) { ++changes; });
    Step();
    EXPECT_TRUE(toggles[0]->isOn);  // a group that may not be empty turns its first one on
    ui.Tap(&toggles[2]->gameObject());
    Step();
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[2]->isOn);
    EXPECT_EQ(checks[0]->shownAlpha(), 0);
    EXPECT_EQ(checks[2]->shownAlpha(), 1);
    ui.Tap(&toggles[2]->gameObject());  // the last one on stays on
    Step();
    EXPECT_TRUE(toggles[2]->isOn);
    EXPECT_EQ(changes, 1);
    group->allowSwitchOff = true;
    ui.Tap(&toggles[2]->gameObject());
    Step();
    EXPECT_FALSE(toggles[2]->isOn);
    EXPECT_EQ(changes, 2);
}

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        slider =
            ImageBox("Slider", canvas, {100, 500, 400, 40})->gameObject().AddComponent<Slider>();
        // Both areas stretch over the whole slider, so the value maps to its full width of 400 and
        // the handle's centre is at x = 100 + 400 * value, which is 300 for 0.5.
        GameObject* fillArea = GameObject::Create("FillArea", &slider->gameObject());
        fillArea->transform().Stretch();
        GameObject* fill = GameObject::Create("Fill", fillArea);
        fill->transform().Stretch();
        GameObject* area = GameObject::Create("HandleArea", &slider->gameObject());
        area->transform().Stretch();
        handle = ImageBox("Handle", area, {0, 0, 20, 40});
        handle->transform().pivot = {0.5f, 0.5f};
        handle->transform().anchoredPosition = {};
        slider->fillRect.target = fill;
        slider->handleRect.target = &handle->gameObject();
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        slider->SetValue(0.5f);
        // SetValue reports to the listener as well, so its entry is dropped and tests see just
        // their own changes.
        values.clear();
        Step();
    }
    Slider* slider = nullptr;
    Image* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, DraggingTheHandleMovesTheValueWithoutJumping) {
    Vec2 c = UIService::CenterOf(handle->gameObject());
    EXPECT_NEAR(c.x, 300, 1e-3);
    // Pressed off the handle's centre, the handle keeps its place under the pointer.
    Pointer(PointerEvent::Type::Down, c + Vec2{6, 0});
    Step();
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    // The press was 6 to the right of the centre and that offset is kept, so 106 moves the handle
    // by 100. That is 100 / 400 = 0.25 of the range, which takes 0.5 to 0.75.
    Pointer(PointerEvent::Type::Move, c + Vec2{106, 0});
    Step();
    EXPECT_NEAR(slider->value, 0.75f, 1e-4);
    // Well past the end of the track: the value is clamped to 1 and the handle stops at x = 500.
    Pointer(PointerEvent::Type::Move, c + Vec2{500, 0});
    Pointer(PointerEvent::Type::Up, c + Vec2{500, 0});
    Step();
    EXPECT_FLOAT_EQ(slider->value, 1);
    EXPECT_NEAR(UIService::CenterOf(handle->gameObject()).x, 500, 1e-3);
    EXPECT_EQ(slider->fillRect.target->transform().anchorMax.x, 1);
    // The two reports are 0.75 and 1. Neither the press nor the release changed the value, so
    // neither reported.
    ASSERT_EQ(values.size(), 2u);
}

TEST_F(SliderTest, WholeNumbersAndPressOnTheTrack) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value, 3);
    ui.Tap(&slider->gameObject());  // the middle of the track
    // 0.76 * 10 = 7.6 rounds to 8. Before it, 3.4 was rounded to 3 and the tap gave 0.5 * 10 = 5,
    // which makes up the expected list of reports.
    Pointer(PointerEvent::Type::Down, {100 + 400 * 0.76f, 520});
    Pointer(PointerEvent::Type::Up, {100 + 400 * 0.76f, 520});
    Step();
    EXPECT_EQ(slider->value, 8);
    EXPECT_EQ(values, (std::vector<float>{3, 5, 8}));
    slider->direction = Slider::Direction::RightToLeft;
    // Counted from the right, 0.1 along the track is 0.9 of the range, hence 9.
    Pointer(PointerEvent::Type::Down, {100 + 400 * 0.1f, 520});
    Step();
    EXPECT_EQ(slider->value, 9);
}

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        field =
            ImageBox("Field", canvas, {100, 600, 400, 60})->gameObject().AddComponent<InputField>();
        label = Box("Text", &field->gameObject(), {0, 0, 400, 60})->AddComponent<Text>();
        // The label and the placeholder both cover the field, so they are left out of hit testing
        // and a tap lands on the field's own image.
        label->raycastTarget = false;
        placeholder =
            Box("Placeholder", &field->gameObject(), {0, 0, 400, 60})->AddComponent<Text>();
        placeholder->raycastTarget = false;
        field->textComponent.target = &label->gameObject();
        field->placeholder.target = &placeholder->gameObject();
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        // Something else to tap, which takes the focus away from the field.
        ImageBox("Elsewhere", canvas, {100, 100, 100, 100});
        Step();
    }
    // Sends one batch of text and runs one frame. A batch is reported once with the resulting
    // text, or not at all if no character was accepted.
    void Type(std::string_view s) {
        ui.InjectText(s);
        Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndHonoursLimitAndType) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    Type("1");
    EXPECT_EQ(field->text, "");  // not focused yet
    EXPECT_TRUE(ui.Tap(&field->gameObject()));
    Step();
    ASSERT_TRUE(field->isFocused());
    // The letter is dropped and the rest reaches the limit of 3 as "-12", so the "34" that follows
    // changes nothing.
    Type("-1a2");
    Type("34");
    EXPECT_EQ(field->text, "-12");
    EXPECT_EQ(label->text, "-12");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_FALSE(label->richText);
    // Unlike a typed batch, each backspace is reported separately: first "-1", then "-".
    ui.InjectBackspace(2);
    Step();
    EXPECT_EQ(field->text, "-");
    EXPECT_EQ(changes, (std::vector<std::string>{"-12", "-1", "-"}));
    ui.InjectBackspace();
    Step();
    EXPECT_TRUE(placeholder->enabled());
    ui.Tap("Canvas/Elsewhere");
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{""}));
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    // Filters drop or rewrite single characters and keep the rest. In "-1.2.3x" the second dot
    // goes but the 3 after it stays, giving "-1.23". A name loses its leading and doubled spaces,
    // and its letters are recased word by word. A password keeps its real text and masks just the
    // label.
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "a<b>\n", "a<b>", "a<b>"},
        {InputField::ContentType::DecimalNumber, 0, "-1.2.3x", "-1.23", "-1.23"},
        {InputField::ContentType::Alphanumeric, 0, "a b_c1", "abc1", "abc1"},
        {InputField::ContentType::Name, 0, " john  o'NEIL", "John O'neil", "John O'neil"},
        {InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d", "a@bc.d"},
        {InputField::ContentType::Password, 0, "pw1", "pw1", "***"},
        {InputField::ContentType::Standard, 3, "你好世界", "你好世", "你好世"},
    };
    ui.Tap(&field->gameObject());
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Empties the field between cases without ending the edit; the focus was taken once,
        // before the loop.
        field->SetText("");
        Type(c.typed);
        EXPECT_EQ(field->text, c.text);
        EXPECT_EQ(label->text, c.shown);
    }
    // The last case stopped at three characters, which are nine bytes in UTF-8, so the limit
    // counts characters and not bytes.
    ui.InjectBackspace();
    Step();
    EXPECT_EQ(field->text, "你好");  // a whole character at a time
}

TEST_F(InputFieldTest, CaretMovesWithKeysAndEditsAtTheInsertionPoint) {
    EXPECT_TRUE(ui.Tap(&field->gameObject()));
    Step();
    ASSERT_TRUE(field->isFocused());
    Type("ab");
    EXPECT_EQ(field->caretPosition(), 2);
    // Not stepped here, so the key and the text share a frame. The caret goes from 2 to 1, then
    // past the inserted character to 2. Positions count characters, not bytes.
    ui.InjectEditKey(EditKey::Left);
    Type("歌");  // CJK from the platform's text input lands between a and b
    EXPECT_EQ(field->text, "a歌b");
    EXPECT_EQ(field->caretPosition(), 2);

    // Each case continues from the text and caret left by the one before, so their order matters.
    // In the last, the caret starts at 2 in "歌b": Left makes it 1, and the backspace removes 歌,
    // leaving "b" with the caret at 0.
    struct Case {
        std::vector<EditKey> keys;
        int backspaces;
        const char* text;
        int caret;
    } cases[] = {
        {{EditKey::Home}, 0, "a歌b", 0},
        {{EditKey::Delete}, 0, "歌b", 0},
        {{EditKey::Left}, 1, "歌b", 0},  // nothing before the start
        {{EditKey::End, EditKey::Right}, 0, "歌b", 2},
        {{EditKey::Delete}, 0, "歌b", 2},  // nothing after the end
        {{EditKey::Left}, 1, "b", 0},
    };
    for (const Case& c : cases) {
        for (EditKey k : c.keys) ui.InjectEditKey(k);
        ui.InjectBackspace(c.backspaces);
        Step();
        EXPECT_EQ(field->text, c.text);
        EXPECT_EQ(field->caretPosition(), c.caret);
    }

    // The limit holds however the text is entered.
    field->characterLimit = 3;
    // With "b" already there, two places are free: x and y go in before it and z is dropped.
    Type("xyz");
    EXPECT_EQ(field->text, "xyb");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_EQ(changes.back(), "xyb");
}

TEST_F(InputFieldTest, CaretBlinksAtTheInsertionPointAndFollowsThePointer) {
    EXPECT_EQ(field->caretObject(), nullptr);
    ui.Tap(&field->gameObject());
    Step();
    Type("abc");
    GameObject* caret = field->caretObject();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->activeSelf());
    EXPECT_FALSE(caret->GetComponent<Image>()->raycastTarget);
    float atEnd = WorldRect(caret).x;

    // Lit for the first half of each blink period, dark for the second.
    double period = 1.0 / field->caretBlinkRate;
    // The extra frame gets past the switch even if half a period is a whole number of frames. At a
    // blink rate of 1, half a period is 0.5 s or 30 frames at 60 per second, so 31 are run.
    int halfFrames = int(period / 2 * 60) + 1;
    Step(halfFrames);
    EXPECT_FALSE(caret->activeSelf());
    Step(halfFrames);
    EXPECT_TRUE(caret->activeSelf());
    // Brings the caret into its dark half, so that finding it lit afterwards is due to the key and
    // not to the blink.
    Step(halfFrames);
    ui.InjectEditKey(EditKey::Home);  // any move or edit shows it again at once
    Step();
    EXPECT_TRUE(caret->activeSelf());
    float atStart = WorldRect(caret).x;
    Rect text = WorldRect(&label->gameObject());
    EXPECT_NEAR(atStart + caret->transform().sizeDelta.x / 2, text.x, 1.5f);
    EXPECT_GT(atEnd, atStart + 20);  // three characters to the right

    // A click on the right half of the second character puts the caret after it.
    float third = atStart + (atEnd - atStart) * 0.6f;
    // With characters of about equal width, 0.6 of the way along three is 1.8, which is nearer to
    // position 2 than to 1.
    Vec2 at{third, text.y + text.height / 2};
    ui.InjectPointer({PointerEvent::Type::Down, at, 0});
    ui.InjectPointer({PointerEvent::Type::Up, at, 0});
    Step();
    EXPECT_EQ(field->caretPosition(), 2);
    Type("-");
    EXPECT_EQ(field->text, "ab-c");

    ui.Tap("Canvas/Elsewhere");
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(caret->activeSelf());
}

TEST_F(InputFieldTest, PlatformTypingReachesTheFieldInOrder) {
    ui.Tap(&field->gameObject());
    Step();
    PlatformEvents events;
    using K = TextEdit::Kind;
    // All edits arrive in one frame, and the result depends on their order: "ac", caret back to 1,
    // "abc", caret to the end, "ab", then "ab现". Submit comes last, ending the edit with the
    // finished text.
    events.edits = {{K::Text, "ac"}, {K::Left},       {K::Text, "b"}, {K::End},
                    {K::Backspace},  {K::Text, "现"}, {K::Submit}};
    ui.InjectPlatformEvents(events);
    Step();
    EXPECT_EQ(field->text, "ab现");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab现"}));
}

}  // namespace
}  // namespace engine::test
