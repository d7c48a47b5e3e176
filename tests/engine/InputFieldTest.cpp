// The text field: focus by tap, typing, editing keys, limits, letting go.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"

using namespace engine;

namespace {
// Drives a text field the way a user would: Tap and Type queue input events and step the engine,
// which hands them to the field. SetUp builds a canvas with the field in the middle and a second
// image near the bottom, and connects the field's three signals to vectors, so that the tests can
// compare both the text and what was reported. A field takes typing only while it has focus, so a
// test has to tap it first.
struct Field : ::testing::Test {
    Engine engine;
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, submits, ends;
    void SetUp() override {
        engine.SetScreenSize(540, 960);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("field", &canvas->transform());
        go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {800, 120});  // canvas middle
        go->AddComponent<Image>();
        GameObject* t = GameObject::Create("text", &go->transform());
        t->AddComponent<RectTransform>()->Stretch();
        text = t->AddComponent<Text>();
        GameObject* p = GameObject::Create("placeholder", &go->transform());
        p->AddComponent<RectTransform>()->Stretch();
        placeholder = p->AddComponent<Text>();
        placeholder->text = "Name";
        GameObject* other = GameObject::Create("other", &canvas->transform());
        other->AddComponent<RectTransform>()->Place({0.5f, 0}, {0, 100}, {800, 120});
        other->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = placeholder;
        field->onValueChanged.Connect(Signal<const std::string&>::Handler::Anonymous([this](const std::string& s) { changes.push_back(s); }, field));
        field->onSubmit.Connect(Signal<const std::string&>::Handler::Anonymous([this](const std::string& s) { submits.push_back(s); }, field));
        field->onEndEdit.Connect(Signal<const std::string&>::Handler::Anonymous([this](const std::string& s) { ends.push_back(s); }, field));
        engine.Step(1.0f / 60);
    }
    // Press and release are stepped separately, so the engine sees them in two different frames.
    // The point is in screen pixels, so {270, 480} is the middle of the 540 x 960 screen and hits
    // the field.
    void Tap(Vec2 screen) {
        engine.PushInput({InputEvent::Kind::PointerDown, screen, 1});
        engine.Step(1.0f / 60);
        engine.PushInput({InputEvent::Kind::PointerUp, screen, 0});
        engine.Step(1.0f / 60);
    }
    // The whole string goes in as one event and is handled in one frame, with backspaces and line
    // ends among its characters.
    void Type(const std::string& s) {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = s;
        engine.PushInput(e);
        engine.Step(1.0f / 60);
    }
};
}  // namespace

TEST_F(Field, TypingGoesToTheFocusedFieldOnly) {
    struct Case {
        const char* what;
        InputField::ContentType type;
        int limit;
        std::vector<std::string> typed;  // one frame each
        std::string result;
    };
    // In the first case "Swe" grows to "Sweet", loses two letters, regains them, and " pea" then
    // loses its a. In the second, three backspaces remove e, s and the two-byte \xC3\xA4; counted
    // in bytes they would leave half a letter behind. In the third, four letters in five bytes
    // fill the limit, "all" is refused, and a backspace makes room for the s. In the last, "-1a2-"
    // gives -12 and "3.5" adds 35.
    const std::vector<Case> cases = {
        {"letters and a backspace", InputField::ContentType::Standard, 0, {"Swe", "et\b\bet", " pea\b"}, "Sweet pe"},
        {"backspace takes a whole letter", InputField::ContentType::Standard, 0, {"K\xC3\xA4se", "\b\b\b"}, "K"},
        {"a limit counts letters", InputField::ContentType::Standard, 4, {"\xC3\xBC" "ber", "all", "\bs"}, "\xC3\xBC" "bes"},
        {"numbers take digits and a leading minus", InputField::ContentType::IntegerNumber, 0, {"-1a2-", "3.5"}, "-1235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // The field is reused from case to case, so the text of the one before has to go first.
        field->SetText("");
        Type("ignored");  // not focused yet
        EXPECT_EQ(field->text(), "");
        Tap({270, 480});
        ASSERT_TRUE(field->isFocused());
        EXPECT_TRUE(engine.pointer().textInput);
        // The text is still empty here, so it is focus alone that hides the placeholder.
        EXPECT_FALSE(placeholder->gameObject()->activeSelf());
        for (const auto& t : c.typed) Type(t);
        EXPECT_EQ(field->text(), c.result);
        EXPECT_EQ(text->text, c.result);
        // A press elsewhere lets go of the field.
        Tap({270, 900});
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(engine.pointer().textInput);
        ASSERT_FALSE(ends.empty());
        // The vector gathers the reports of all cases so far, so only the newest entry belongs to
        // this one.
        EXPECT_EQ(ends.back(), c.result);
    }
}

TEST_F(Field, ReturnSubmitsAndLetsGo) {
    Tap({270, 480});
    // The line end submits and drops focus in the middle of the event, so the rest of the same
    // string no longer reaches the field.
    Type("Star\nignored");
    EXPECT_EQ(field->text(), "Star");
    EXPECT_EQ(submits, std::vector<std::string>{"Star"});
    EXPECT_EQ(ends, std::vector<std::string>{"Star"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, std::vector<std::string>{"Star"});  // one change for the frame's typing
    // Emptied, the placeholder shows again; a field that is not interactable takes no focus.
    field->SetText("");
    EXPECT_TRUE(placeholder->gameObject()->activeSelf());
    field->interactable = false;
    Tap({270, 480});
    EXPECT_FALSE(field->isFocused());
    // Switched off while focused, it lets go.
    field->interactable = true;
    Tap({270, 480});
    field->gameObject()->SetActive(false);
    // Checked without another step: switching the object off has to end text input at once.
    EXPECT_FALSE(engine.pointer().textInput);
}
