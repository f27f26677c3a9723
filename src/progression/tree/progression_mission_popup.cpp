/*
 * Fills the mission card and drives two small widgets, a full-or-empty slot and a panel that
 * toggles its size. The three components don't call one another. Each looks up the image, text or
 * animator it needs and leaves out the visual change when that is missing.
 */
#include "progression/tree/progression_mission_popup.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(NewProgressionMissionPopup);
KELTO_COMPONENT(ProgressionSlot);
KELTO_COMPONENT(MissionSlider);

void NewProgressionMissionPopup::Describe(Type<NewProgressionMissionPopup>& type) {
    type.Field("Background", &NewProgressionMissionPopup::Background)
        .Field("Title", &NewProgressionMissionPopup::Title)
        .Field("Description", &NewProgressionMissionPopup::Description)
        .Field("Requirements", &NewProgressionMissionPopup::Requirements)
        .Field("Header", &NewProgressionMissionPopup::Header)
        .Field("Cost", &NewProgressionMissionPopup::Cost);
}

void NewProgressionMissionPopup::Initialize(Color color, const std::string&, const std::string& title,
                                            const std::string& description, const std::vector<std::string>&,
                                            const std::string& headerSprite, int nodeCost, int) {
    SetupBackground(color);
    SetupTexts(title, description, nodeCost);
    SetupHeader(headerSprite);
}

void NewProgressionMissionPopup::SetupBackground(Color color) {
    if (auto* image = Background ? Background->Get<UiImage>() : nullptr) image->color = color;
}

// Each text may sit on the given object or below it, and a missing one is skipped without
// affecting the others. The cost is written as a bare number, so 25 shows as "25" and 0 as "0".
void NewProgressionMissionPopup::SetupTexts(const std::string& title, const std::string& description, int nodeCost) {
    auto set = [](const Ref<SceneObject>& object, const std::string& value) {
        if (auto* text = object ? object->GetInChildren<Text>(true) : nullptr) text->SetText(value);
    };
    set(Title, title);
    set(Description, description);
    set(Cost, std::to_string(nodeCost));
}

void NewProgressionMissionPopup::SetupHeader(const std::string& sprite) {
    // An empty name keeps the picture the header already has.
    if (sprite.empty()) return;
    if (auto* image = Header ? Header->Get<UiImage>() : nullptr) image->sprite = sprite;
}

void ProgressionSlot::Describe(Type<ProgressionSlot>& type) {
    type.Field("_fullSlotSprite", &ProgressionSlot::_fullSlotSprite)
        .Field("_emptySlotSprite", &ProgressionSlot::_emptySlotSprite)
        .Field("_isSlotEnabled", &ProgressionSlot::_isSlotEnabled);
}

// The flag is stored even when there is no image beside the slot to show it.
void ProgressionSlot::SetIsSlotEnabled(bool enabled) {
    _isSlotEnabled = enabled;
    if (auto* image = Get<UiImage>()) image->sprite = enabled ? _fullSlotSprite : _emptySlotSprite;
}

void MissionSlider::Describe(Type<MissionSlider>& type) {
    type.Field("animator", &MissionSlider::animator).Operation("Toggle", &MissionSlider::Toggle);
}

void MissionSlider::OnEnable() {
    // An animator that was assigned beforehand is kept; otherwise the one on this object is used.
    if (!animator) animator = Ref<Animator>(Get<Animator>());
}

void MissionSlider::OnDisable() {
    // After being disabled the panel counts as small again, so the next Toggle asks for "MakeBig".
    heighten = false;
}

void MissionSlider::Toggle() {
    // The trigger is chosen from the state before the flip: the first call sends "MakeBig" and
    // sets heighten, the second sends "MakeSmall" and clears it. The flag flips even without an
    // animator.
    if (animator) animator->SetTrigger(heighten ? "MakeSmall" : "MakeBig");
    heighten = !heighten;
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("CogWheel", true);
}

}  // namespace kelto
