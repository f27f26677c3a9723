/*
 * Runs a popup that is prepared while inactive and filled at the moment it becomes active. `Init`
 * just stores texts, sprite, callbacks and time; `OnEnable` then places the popup, writes the
 * stored values into the scene objects, binds the two buttons and starts the timer if one is
 * wanted. `OnDisable` reports the dismissal and drops the stored content, so the popup needs
 * another `Init` before it can be filled again. `_initialized` joins the two halves: while it is
 * false, both return at once.
 */
#include "menus/dialogs/popup.h"

#include <fmt/format.h>

#include "engine/animation/animation_codecs.h"
#include "engine/app/application.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/buttons/multi_image_button.h"

namespace kelto {

KELTO_COMPONENT(Popup);

void Popup::Describe(Type<Popup>& type) {
    type.Field("titleObj", &Popup::titleObj)
        .Field("descriptionObj", &Popup::descriptionObj)
        .Field("extraText1", &Popup::extraText1)
        .Field("extraText2", &Popup::extraText2)
        .Field("extraText3", &Popup::extraText3)
        .Field("imageObj", &Popup::imageObj)
        .Field("image2Obj", &Popup::image2Obj)
        .Field("button1Obj", &Popup::button1Obj)
        .Field("button2Obj", &Popup::button2Obj)
        .Field("content", &Popup::content)
        .Field("uiParticleEffect", &Popup::uiParticleEffect)
        .Field("useScaleAnimation", &Popup::useScaleAnimation)
        .Field("scaleCurve", &Popup::scaleCurve)
        .Field("scaleSpeed", &Popup::scaleSpeed)
        .Operation("OnButton1Click", &Popup::OnButton1Click)
        .Operation("OnButton2Click", &Popup::OnButton2Click);
}

void Popup::Init(std::string title, std::string description, std::string extra1, std::string extra2, std::string extra3,
                 std::optional<std::string> image, Vec2 imageScale, BtnDelegate btn1Del, BtnDelegate btn2Del,
                 float timeToShow) {
    // Nothing on the screen changes here. On a popup that is already active these values would
    // wait for the next enable.
    _title = std::move(title);
    _description = std::move(description);
    _extraText1 = std::move(extra1);
    _extraText2 = std::move(extra2);
    _extraText3 = std::move(extra3);
    _sprite = std::move(image);
    // Both parts must be zero for the default to step in: (0, 2) is kept and gives the image a
    // width of 0.
    _imageScale = imageScale == Vec2{0, 0} ? Vec2{1, 1} : imageScale;
    _btn1Delegate = std::move(btn1Del);
    _btn2Delegate = std::move(btn2Del);
    _timeToShow = timeToShow;
    _initialized = true;
}

namespace {

void SetText(const Ref<SceneObject>& object, const std::string& text) {
    // A template may leave parts out: an unset object, or one without a text, is passed over, so
    // `Fill` can write the same five texts to any layout.
    if (!object) return;
    if (auto* target = object->Get<Text>()) target->SetText(text);
}

void Listen(const Ref<SceneObject>& object, const Component& owner, std::function<void()> call) {
    if (!object) return;
    // Registered under the owner, which is the key `StopListening` later removes it by.
    if (auto* button = object->Get<Button>()) button->onClick.Add(owner, std::move(call));
}

void StopListening(const Ref<SceneObject>& object, const Component& owner) {
    if (!object) return;
    if (auto* button = object->Get<Button>()) button->onClick.Remove(owner);
}

}  // namespace

void Popup::OnEnable() {
    // A popup shown without `Init` keeps its template's texts and is not laid out.
    if (!_initialized) return;
    // `Place` is the whole of the base's enable step, so it is called directly here in place of
    // the base method.
    Place();
    Fill();
    // Both 0 and -1 mean no timer. The flag goes up before the routine starts, so `Hide` is
    // refused from the first moment.
    if (_timeToShow > 0) {
        _timedPopup = true;
        Start(HideAfter(_timeToShow));
    }
    // Starts the scale curve from its beginning at each showing; otherwise a reused popup would go
    // on from where the last one ended.
    _timer = 0;
}

void Popup::Fill() {
    SetText(titleObj, _title);
    SetText(descriptionObj, _description);
    SetText(extraText1, _extraText1);
    SetText(extraText2, _extraText2);
    SetText(extraText3, _extraText3);
    if (imageObj) {
        if (auto* image = imageObj->Get<UiImage>()) {
            // Without a sprite from `Init` the template's own stays, but it is still looked up and
            // sized below. A sprite of 200x100 with a scale of (0.5, 0.5) gives 100x50; one the
            // library does not know leaves the size alone.
            if (_sprite) image->sprite = *_sprite;
            const Application* app = Application::Current();
            const Sprite* sprite = app ? app->Sprites().Find(image->sprite) : nullptr;
            if (auto* rect = imageObj->Get<RectTransform>(); rect && sprite) {
                rect->sizeDelta = sprite->size * _imageScale;
                if (IsDebugBuild())
                    Log::Info(fmt::format("image native size set {}x{}", sprite->size.x, sprite->size.y));
            }
        }
    }
    // A button without a callback does nothing.
    Listen(button1Obj, *this, [this] { OnButton1Click(); });
    // Bound even when no callback was given, because `SetButton2Action` may supply one while the
    // popup is showing.
    Listen(button2Obj, *this, [this] { OnButton2Click(); });
}

Routine Popup::HideAfter(float seconds) {
    co_await Seconds(seconds);
    // Dropped before the deactivation, so that `IsTimed` already answers false to whoever hears of
    // the dismissal.
    _timedPopup = false;
    Owner().SetActive(false);
}

void Popup::OnFrame() {
    // Replaces the base step: a popup never moves the focus.
    if (!useScaleAnimation || !content) return;
    // The speed stretches the curve's time, not its values: at a speed of 2 the curve is read at
    // 0.5 after a quarter of a second.
    _timer += Time::Delta() * scaleSpeed;
    const float s = scaleCurve.Evaluate(_timer);
    content->SetLocalScale({s, s, 1});
}

void Popup::OnDisable() {
    // A popup that was shown without `Init` also leaves without reporting a dismissal.
    if (!_initialized) return;
    // Comes before the clearing, so listeners still find the popup initialized.
    ReportDismissal();
    _btn1Delegate = nullptr;
    _btn2Delegate = nullptr;
    StopListening(button1Obj, *this);
    StopListening(button2Obj, *this);
    _initialized = false;
    _timedPopup = false;
    _title.clear();
    _description.clear();
    _extraText1.clear();
    _extraText2.clear();
    _extraText3.clear();
    _sprite.reset();
}

void Popup::SetTitle(std::string title) {
    // Stored as well as shown: between `Init` and the enable, `Fill` would otherwise write the old
    // title over the new one.
    _title = std::move(title);
    SetText(titleObj, _title);
}

void Popup::Hide() {
    if (_timedPopup) return;
    Owner().SetActive(false);
}

// On a copy: a button's action may replace itself, or hide the popup, which clears both.
void Popup::OnButton1Click() {
    if (BtnDelegate action = _btn1Delegate) action();
}

void Popup::OnButton2Click() {
    if (BtnDelegate action = _btn2Delegate) action();
}

void Popup::SetButtonImage(SceneObject& buttonObj, const std::string& up, const std::string& down) {
    auto* image = buttonObj.Get<UiImage>();
    if (image) image->sprite = up;
    if (auto* button = buttonObj.Get<MultiImageButton>()) {
        for (auto& swap : button->otherImagesToSwap) {
            // Just the entries for the button's own image take the new pair; those for its other
            // images keep their sprites.
            if (swap.image.Get() != image) continue;
            swap.normalSprite = up;
            swap.pressedSprite = down;
        }
    }
}

}  // namespace kelto
