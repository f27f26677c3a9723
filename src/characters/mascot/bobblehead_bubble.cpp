/*
 * Runs a speech bubble through growing, standing and shrinking for one promotion at a time.
 * Refresh stores the promotion and fills in its text; the buttons and the replay picture follow in
 * SetupItems, at once when the scale animation is off, or from OnFrame when the growth reaches its
 * end. Hide starts the shrink, which OnFrame carries on until the object goes inactive. Growth and
 * shrink share _timer, while _setupDone and _hiding tell OnFrame which of the two is running.
 */
#include "characters/mascot/bobblehead_bubble.h"

#include "characters/mascot/promotion_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_screen.h"
#include "ui/motion/wiggle_movements.h"

namespace kelto {

KELTO_COMPONENT(BobbleheadBubble);

namespace {

// The button shows when the promotion gives it both an action and a text; an empty text keeps the button's own.
bool ShowButton(SceneObject* button, Text* label, bool hasAction, const std::optional<std::string>& key) {
    const bool shown = hasAction && key.has_value();
    // Switched off as well as on, so that a button left over from the previous promotion
    // disappears.
    if (button) button->SetActive(shown);
    if (shown && label && !key->empty()) label->SetText(LocalizationManager::Text(*key));
    return shown;
}

}  // namespace

void BobbleheadBubble::Describe(Type<BobbleheadBubble>& type) {
    type.Field("textElement", &BobbleheadBubble::textElement)
        .Field("button1", &BobbleheadBubble::button1)
        .Field("button2", &BobbleheadBubble::button2)
        .Field("button1Text", &BobbleheadBubble::button1Text)
        .Field("button2Text", &BobbleheadBubble::button2Text)
        .Field("dismissButton", &BobbleheadBubble::dismissButton)
        .Field("replayImage", &BobbleheadBubble::replayImage)
        .Field("replayText", &BobbleheadBubble::replayText)
        .Field("useScaleAnimation", &BobbleheadBubble::useScaleAnimation)
        .Field("scaleSpeed", &BobbleheadBubble::scaleSpeed)
        .Field("scaleCurve", &BobbleheadBubble::scaleCurve)
        .Operation("Hide", &BobbleheadBubble::Hide)
        .Operation("Btn1Selected", &BobbleheadBubble::Btn1Selected)
        .Operation("Btn2Selected", &BobbleheadBubble::Btn2Selected)
        .Operation("ReplayButtonSelected", &BobbleheadBubble::ReplayButtonSelected);
}

void BobbleheadBubble::OnStart() {
    // A promotion passed to Refresh before the start keeps the bubble open.
    if (!item) Owner().SetActive(false);
}

void BobbleheadBubble::Refresh(const PromotionItem& promotion) {
    Owner().SetActive(true);
    promotion.OnShow();
    _timer = 0;
    _setupDone = _hiding = false;
    item = &promotion;
    if (dismissButton) dismissButton->interactable = promotion.dismissable;
    if (Text* text = textElement.Get()) {
        const bool hasText = !promotion.textKeys.empty();
        text->Owner().SetActive(hasText);
        if (hasText) {
            const std::string& key = promotion.textKeys.front();
            // Without a localization manager the key itself is shown; formatting is used only when
            // the promotion brings replacement strings.
            const LocalizationManager* texts = LocalizationManager::Instance();
            const auto& replace = promotion.promotionItemDescriptionReplaceStrings;
            text->SetText(!texts            ? key
                          : replace.empty() ? texts->GetString(key)
                                            : texts->GetFormattedString(key, replace));
        }
    }
    if (!useScaleAnimation) {
        SetupItems();
        return;
    }
    // These stay away while the bubble grows; SetupItems decides at the end of the growth which of
    // them come back.
    for (SceneObject* hidden : {replayImage.Get(), button1.Get(), button2.Get()})
        if (hidden) hidden->SetActive(false);
}

void BobbleheadBubble::SetupItems() {
    if (!item) return;
    const bool hasSecond = static_cast<bool>(item->btn2Delegate);
    // A lone first button sits in the middle.
    if (ShowButton(button1.Get(), button1Text.Get(), static_cast<bool>(item->btn1Delegate), item->btn1TextKey) &&
        !hasSecond) {
        // Only x changes: a button at (-40, 12, 0) moves to (0, 12, 0).
        const Vec3 at = button1->LocalPosition();
        button1->SetLocalPosition({0, at.y, at.z});
    }
    ShowButton(button2.Get(), button2Text.Get(), hasSecond, item->btn2TextKey);
    if (SceneObject* replay = replayImage.Get()) {
        const bool hasVideo = item->loadedVideo.has_value();
        replay->SetActive(hasVideo);
        if (hasVideo) {
            if (auto* picture = replay->Get<RawImage>()) picture->texture = item->loadedVideo->thumbImage;
            if (Text* title = replayText.Get()) title->SetText(item->loadedVideo->title);
            if (auto* wiggle = replay->Get<ConstantWiggleMovement>()) wiggle->Reset();
        }
    }
    // Ends the growing phase; without it OnFrame would run this setup again on every frame.
    _setupDone = true;
}

void BobbleheadBubble::Hide() {
    // The shrink counts from 0 again. Setting _setupDone as well ends a growth still under way, so
    // its pending SetupItems does not bring the buttons up in a closing bubble.
    _timer = 0;
    _setupDone = true;
    _hiding = true;
}

// Climbs from the bubble's own object towards the root and returns the nearest menu screen. The
// dynamic_cast is needed because the components are held by a general type, not as screens.
IMenuScreen* BobbleheadBubble::ParentMenu() const {
    for (SceneObject* at = &Owner(); at; at = at->Parent())
        for (const auto& component : at->Components())
            if (auto* screen = dynamic_cast<IMenuScreen*>(component.get())) return screen;
    return nullptr;
}

// A button's action goes to the menu screen that shows the bubble; with none around it there is nothing to go from.
void BobbleheadBubble::Btn1Selected() {
    // The screen is looked up at each press, so the bubble may be moved under another menu between
    // presses.
    IMenuScreen* screen = ParentMenu();
    if (item && item->btn1Delegate && screen) item->btn1Delegate(*screen);
}

void BobbleheadBubble::Btn2Selected() {
    IMenuScreen* screen = ParentMenu();
    if (item && item->btn2Delegate && screen) item->btn2Delegate(*screen);
}

void BobbleheadBubble::SetScale(float scale) {
    Owner().SetLocalScale({scale, scale, 1});
}

// The timer runs from 0 to 1 in either phase. With scaleSpeed 2 and frames of 0.125 s, growing
// adds 0.25 a frame and takes four frames; shrinking adds 0.5 and takes two, reading the curve at
// 0.5 and then at 0.
void BobbleheadBubble::OnFrame() {
    if (!_setupDone && !_hiding && useScaleAnimation) {
        _timer += Time::Delta() * scaleSpeed;
        SetScale(scaleCurve.Evaluate(_timer));
        if (_timer >= 1) SetupItems();
    } else if (_hiding) {
        _timer += Time::Delta() * scaleSpeed * 2;
        if (_timer >= 1) {
            _hiding = false;
            // Clamped so that the last scale is the curve's value at 0, however far the frame
            // overshot.
            _timer = 1;
            Owner().SetActive(false);
        }
        SetScale(scaleCurve.Evaluate(1 - _timer));
    }
}

}  // namespace kelto
