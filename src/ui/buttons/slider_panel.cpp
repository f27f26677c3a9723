/*
 * The texts and the callback are held here until the panel is enabled, which writes them to the
 * objects and hooks up the button. Disabling undoes the hook.
 */
#include "ui/buttons/slider_panel.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(SliderPanel);

void SliderPanel::Describe(Type<SliderPanel>& type) {
    type.Field("contentTextObj", &SliderPanel::contentTextObj)
        .Field("descriptionTextObj", &SliderPanel::descriptionTextObj)
        .Field("buttonObj", &SliderPanel::buttonObj)
        .Field("content", &SliderPanel::content)
        .Field("description", &SliderPanel::description);
}

void SliderPanel::Init(std::string contentText, std::string descriptionText, std::function<void()> callback) {
    content = std::move(contentText);
    description = std::move(descriptionText);
    btnDelegate = std::move(callback);
}

void SliderPanel::setButtonDelegate(std::function<void()> callback) {
    btnDelegate = std::move(callback);
}

namespace {
void Show(const Ref<SceneObject>& object, const std::string& text) {
    if (Text* shown = object ? object->Get<Text>() : nullptr) shown->text = text;
}
}  // namespace

void SliderPanel::OnEnable() {
    // Texts are written only here, so an `Init` on a panel already enabled shows its texts at the
    // next enable.
    Show(contentTextObj, content);
    Show(descriptionTextObj, description);
    Button* button = buttonObj ? buttonObj->Get<Button>() : nullptr;
    // Without a callback at this moment no listener is added, and one set later waits for the next
    // enable.
    if (!button || !btnDelegate) return;
    Ref<SliderPanel> self(this);
    // The listener looks the callback up at the click, so one replaced while the panel is open
    // takes effect.
    button->onClick.Add(*this, [self] {
        if (self && self->btnDelegate) self->btnDelegate();
    });
}

void SliderPanel::OnDisable() {
    // Each new showing therefore needs its callback set again beforehand.
    btnDelegate = nullptr;
    if (Button* button = buttonObj ? buttonObj->Get<Button>() : nullptr) button->onClick.Clear();
}

}  // namespace kelto
