#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

class Button;
class CasinoMenu;
class DroneMenuHandler;

/// The daily free spin's overlay: it flies the casino drone in with only the slot machine, turns its spin button
/// into a free spin, and after that one spin offers OK and the store; further presses are paid spins.
class DailySpinScript : public Component {
public:
    static void Describe(Type<DailySpinScript>& type);

    /// A spin of the panel has ended: the overlay's buttons take taps again, and after the free spin the texts and
    /// buttons of its end grow in, once.
    void OnSpinDone();
    void ShowText();

    bool FreeSpinDone() const { return freeSpinDone; }
    CasinoMenu* Machine() const;

    AnimationCurve animationIn = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve animationOut = AnimationCurve::Linear(0, 1, 1, 0);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine SetUp();
    void OnFreeSpin();
    void OnClickOk();
    void OnClickStore();
    /// Scales `target` along `curve` over `seconds` (game time), after `wait`; switched off at the end when asked.
    Routine AnimateWithCurve(AnimationCurve curve, float seconds, Ref<SceneObject> target, bool turnOffAfter,
                             float wait);
    void SetButtonsInteractable(bool interactable);
    void TakeDrawingOrder();
    /// The spin button's face and words: the free spin's, or the paid spin's with its price.
    void ShowFreeFace(bool free);

    Ref<SceneObject> text1, text2;
    Ref<Button> okButton, storeButton;
    std::string freeSpinUp = "ui/button_green";            // the free-spin button
    std::string freeSpinDown = "ui/button_green_pressed";  // pressed, disabled, and after the spin
    int sortOrder = 9;  // over the menus and their bars, under the dialogs that announce the spin's prizes
    bool _active = false;
    bool init = false;
    bool freeSpinDone = false;
    bool _freeSpinTaken = false;
    Ref<SceneObject> casinoDrone;
    Ref<DroneMenuHandler> dh;
    Ref<CasinoMenu> cm;
};

}  // namespace kelto
