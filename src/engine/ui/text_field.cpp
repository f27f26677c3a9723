/*
 * Edits a line of text from the frame's typed characters while the field holds the one shared
 * focus. Focus ends any other field's edit before taking over, and switches the application's text
 * input on; EndEdit switches it off and tells the listeners. Each change of the value passes
 * through SetValue, and Show rewrites the visible text, caret and placeholder from the current
 * state.
 */
#include "engine/ui/text_field.h"

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/render/utf8.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(TextField);

namespace {

/// The caret blinks on and off this often, in real seconds.
constexpr float BlinkSeconds = 0.5f;

/// One field is focused at a time.
Ref<TextField>& FocusedField() {
    static Ref<TextField> focused;
    return focused;
}

/// Characters, not bytes: a limit or a backspace must never split one.
size_t CharacterCount(const std::string& text) {
    return DecodeUtf8(text).size();
}

// Takes bytes off the end up to and including the first that is not a UTF-8 continuation byte
// (10xxxxxx). For a two-byte "é", C3 A9, A9 is a continuation, so C3 goes as well and the loop
// stops.
void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80;
        text.pop_back();
        if (!continuation) break;
    }
}

}  // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Field("text", &TextField::text)
        .Field("textComponent", &TextField::textComponent)
        .Field("placeholder", &TextField::placeholder)
        .Field("characterLimit", &TextField::characterLimit)
        .Field("onEndEdit", &TextField::onEndEditCalls)
        .Operation("Focus", &TextField::Focus)
        .Operation("EndEdit", &TextField::EndEdit);
}

bool TextField::Focused() const {
    return FocusedField().Get() == this;
}

void TextField::Focus() {
    if (Focused()) return;
    // Must come before this field takes the focus: EndEdit does nothing for a field that is not
    // focused, and it turns text input off, which is turned on again below.
    if (TextField* other = FocusedField().Get()) other->EndEdit();
    FocusedField() = this;
    _blink = 0;
    if (Application* application = Application::Current()) application->SetTextInput(true);
    Show();
}

void TextField::EndEdit() {
    if (!Focused()) return;
    // Given up before the listeners run, so they see the field unfocused, and a second EndEdit
    // from one of them returns at once.
    FocusedField() = nullptr;
    if (Application* application = Application::Current()) application->SetTextInput(false);
    Show();
    onEndEdit.Raise(text);
    InvokeCalls(onEndEditCalls, Owner().Path());
}

void TextField::OnPointerClick(const PointerEvent&) {
    Focus();
}

void TextField::SetValue(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Show();
    onValueChanged.Raise(text);
}

void TextField::OnDisable() {
    if (Focused()) EndEdit();
}

void TextField::OnFrame() {
    if (!Focused()) return;
    const Input* input = EventSystem::CurrentInput();
    if (!input) return;
    // Edited as a copy, so a frame's typing and backspace together raise onValueChanged at most
    // once.
    std::string value = text;
    for (char32_t c : DecodeUtf8(input->TypedText())) {
        if (c < 0x20) continue;
        // The limit stops typing only and never cuts a longer value. With a limit of 5 and "abcd"
        // in the field, typing "ef" adds the e and drops the f.
        if (characterLimit > 0 && static_cast<int>(CharacterCount(value)) >= characterLimit) break;
        value += EncodeUtf8(c);
    }
    if (input->GetKeyDown("backspace")) DropLastCharacter(value);
    // Stored before the check for return, so characters typed in the same frame reach `onEndEdit`.
    SetValue(std::move(value));
    // A press that lands elsewhere ends the edit, as return does.
    bool pressedElsewhere = false;
    for (const Pointer& pointer : input->Pointers())
        if (pointer.down) {
            SceneObject* hit = EventSystem::HitTest(pointer.position);
            pressedElsewhere = !hit || !(hit == &Owner() || hit->IsChildOf(Owner()));
        }
    if (input->GetKeyDown("return") || input->GetKeyDown("keypad enter") || pressedElsewhere) return EndEdit();
    _blink += Time::UnscaledDelta();
    Show();
}

void TextField::Show() {
    // The caret shows in even half seconds: at 0.3 s the quotient is 0 and it shows, at 0.7 s it
    // is 1 and it is hidden. It is added to the shown text only, never to the value.
    const bool caret = Focused() && static_cast<int>(_blink / BlinkSeconds) % 2 == 0;
    if (Text* shown = textComponent.Get()) shown->SetText(caret ? text + "|" : text);
    if (Text* hint = placeholder.Get()) hint->Owner().SetActive(text.empty() && !Focused());
}

}  // namespace kelto
