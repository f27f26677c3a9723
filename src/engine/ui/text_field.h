#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_call.h"

namespace kelto {

class Text;

/// A line of text the player types: a tap focuses it, the keyboard's characters go in, backspace takes the last
/// one back, and return or a tap elsewhere ends the edit.
class TextField : public Component, public IPointerClickHandler {
public:
    static void Describe(Type<TextField>& type);

    void OnPointerClick(const PointerEvent& event) override;
    const std::string& Value() const { return text; }
    void SetValue(std::string value);
    bool Focused() const;
    void Focus();
    /// Ends the edit: tells `onEndEdit`.
    void EndEdit();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnFrame() override;
    void OnDisable() override;
    void Show();

    std::string text;
    Ref<Text> textComponent;  // where the value shows
    Ref<Text> placeholder;    // shown while the value is empty and the field not focused
    int characterLimit = 0;   // characters; 0 for none
    std::vector<UiCall> onEndEditCalls;
    float _blink = 0;  // seconds of the caret's blink
};

}  // namespace kelto
