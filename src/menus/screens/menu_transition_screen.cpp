/*
 * Covers and uncovers the screen around a scene change by running the tweens of a list of elements
 * side by side. Both directions pass through TransitionRoutine, which starts the tweens, counts
 * their ends and finishes when the count reaches the number of elements. Each request takes a new
 * generation number, and a routine that finds a newer one stops waiting. The overlay stays active
 * after covering and is switched off only at the end of a reveal.
 */
#include "menus/screens/menu_transition_screen.h"

#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/elements/animated_element.h"

namespace kelto {

KELTO_COMPONENT(MenuTransitionScreen);
using TransitionElements = MenuTransitionScreen::TransitionElements;
KELTO_STRUCT(TransitionElements);

namespace {
// TransitionRoutine compares these with 0.1, so 1 takes the covering branch and 0 the revealing
// one.
constexpr float Cover = 1, Reveal = 0;
}

void MenuTransitionScreen::TransitionElements::Describe(Type<TransitionElements>& type) {
    type.Field("AnimatedElement", &TransitionElements::element, Required)
        .Field("InDelay", &TransitionElements::InDelay)
        .Field("OutDelay", &TransitionElements::OutDelay);
}

void MenuTransitionScreen::Describe(Type<MenuTransitionScreen>& type) {
    type.Field("transitionElements", &MenuTransitionScreen::_transitionElements)
        .Field("tips", &MenuTransitionScreen::_tips, Required)
        .Field("tipLabel", &MenuTransitionScreen::_tipLabel);
}

void MenuTransitionScreen::OnStart() {
    // Opens by itself only if InitIsDone was called before the start; otherwise the cover stands
    // until a reveal is requested.
    if (initDone) TransitionIn();
}

void MenuTransitionScreen::DoTransitionIn() {
    // The cover that stands over the start has had no tip yet.
    if (_tipLabel && _tipLabel->GetText().empty()) ShowTip();
    TransitionIn();
}

void MenuTransitionScreen::TransitionIn() {
    Owner().SetActive(true);
    Start(GetTransitionInRoutine());
}

void MenuTransitionScreen::TransitionOut() {
    Owner().SetActive(true);
    Start(GetTransitionOutRoutine());
}

Routine MenuTransitionScreen::GetTransitionInRoutine() {
    Owner().SetActive(true);
    // The number rises when the routine is requested, so an older transition gives up at its next
    // check, whoever was waiting for it.
    return TransitionRoutine(Reveal, ++_generation);
}

Routine MenuTransitionScreen::GetTransitionOutRoutine() {
    ShowTip();
    Owner().SetActive(true);
    return TransitionRoutine(Cover, ++_generation);
}

void MenuTransitionScreen::ShowTip() {
    if (!_tipLabel) return;
    std::string key;
    const SceneController* scenes = SceneController::Instance();
    // Both scenes are checked, so the special text shows on the way into the break as well as on
    // the way out of it.
    if (scenes && (scenes->NextScene() == SceneController::CommercialBreak ||
                   scenes->CurrentScene() == SceneController::CommercialBreak))
        key = "to_be_continued";
    else if (!_tips.empty())
        key = _tips[Random::Range(0, static_cast<int>(_tips.size()))];
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Without a localization manager the label shows the bare key.
    _tipLabel->SetText(texts ? texts->GetString(key) : key);
}

void MenuTransitionScreen::TakeTouches(bool take) {
    for (const TransitionElements& element : _transitionElements)
        if (element.element)
            if (auto* group = element.element->Get<CanvasGroup>()) group->blocksRaycasts = take;
}

Routine MenuTransitionScreen::AfterRealSeconds(float delay, Routine tween) {
    if (delay > 0) co_await RealSeconds(delay);
    co_await tween;
}

Routine MenuTransitionScreen::TransitionRoutine(float direction, int generation) {
    const int elements = static_cast<int>(_transitionElements.size());
    // The callback holds its own share of the counter, so a tween that ends after this routine has
    // given up still counts into live memory.
    auto finished = std::make_shared<int>(0);
    auto count = [finished] { ++*finished; };
    // The tweens run on the overlay itself, side by side, whoever waits for the transition.
    if (direction > 0.1f) {
        TakeTouches(true);
        for (const TransitionElements& element : _transitionElements)
            if (element.element)
                if (auto tween = element.element->GetInAnimation(0, {nullptr, nullptr, count}))
                    Start(AfterRealSeconds(element.InDelay, std::move(*tween)));
    } else {
        co_await RealSeconds(RevealPause);
        // A cover requested during the pause has already made the elements take touches; leaving
        // here keeps this reveal from undoing that.
        if (generation != _generation) co_return;
        // Once it opens, the cover only fades: a tap reaches the screen behind it, which stands by now.
        TakeTouches(false);
        for (auto it = _transitionElements.rbegin(); it != _transitionElements.rend(); ++it)
            if (it->element)
                if (auto tween = it->element->GetOutAnimation(0, {nullptr, nullptr, count}))
                    Start(AfterRealSeconds(it->OutDelay, std::move(*tween)));
    }
    // Null elements are included in the number. With three elements the loop polls each frame
    // until three tweens have reported; with an empty list it ends at once.
    while (*finished < elements) {
        co_await NextFrame();
        if (generation != _generation) co_return;
    }
    // Reached only by the newest transition, so an outdated reveal cannot switch off an overlay
    // that is covering again.
    if (direction < 0.1f) Owner().SetActive(false);
}

}  // namespace kelto
