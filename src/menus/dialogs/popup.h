#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/animation_curve.h"
#include "menus/dialogs/popup_base.h"

namespace kelto {

/// The generic older popup: a title, a description, three extra texts, an image and two buttons, filled by `Init`
/// before the handler shows it. A timed popup goes away by itself and ignores `Hide`.
class Popup : public PopupBase {
public:
    using DescribedBase = PopupBase;
    static void Describe(Type<Popup>& type);
    using BtnDelegate = std::function<void()>;

    /// `imageScale` multiplies the image's native size; (0, 0) means (1, 1). A `timeToShow` above 0 game seconds
    /// makes a timed popup; -1 keeps it until dismissed. Call it on the inactive popup.
    void Init(std::string title, std::string description, std::string extraText1, std::string extraText2,
              std::string extraText3, std::optional<std::string> image, Vec2 imageScale, BtnDelegate btn1Del,
              BtnDelegate btn2Del, float timeToShow);
    /// The button's image shows `up` at rest and `down` while held.
    static void SetButtonImage(SceneObject& buttonObj, const std::string& up, const std::string& down);
    /// For a popup that turns into another as it shows: a purchase that becomes its confirmation.
    void SetTitle(std::string title);
    void SetButton2Action(BtnDelegate action) { _btn2Delegate = std::move(action); }
    void Hide() override;
    void OnButton1Click();
    void OnButton2Click();

    bool IsInitialized() const { return _initialized; }
    bool IsTimed() const { return _timedPopup; }
    SceneObject* Button1() const { return button1Obj.Get(); }
    SceneObject* Button2() const { return button2Obj.Get(); }
    SceneObject* ParticleEffect() const { return uiParticleEffect.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine HideAfter(float seconds);
    void Fill();

    Ref<SceneObject> titleObj, descriptionObj, extraText1, extraText2, extraText3;
    Ref<SceneObject> imageObj, image2Obj, button1Obj, button2Obj, content, uiParticleEffect;
    bool useScaleAnimation = false;
    AnimationCurve scaleCurve = AnimationCurve::Linear(0, 1, 1, 1);
    float scaleSpeed = 1;

    float _timer = 0;  // game seconds since enabling, times `scaleSpeed`
    std::string _title, _description, _extraText1, _extraText2, _extraText3;
    std::optional<std::string> _sprite;
    Vec2 _imageScale{1, 1};
    BtnDelegate _btn1Delegate, _btn2Delegate;
    float _timeToShow = -1;
    bool _timedPopup = false;
    bool _initialized = false;
};

}  // namespace kelto
