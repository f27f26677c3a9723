#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

class Button;
class IMenuScreen;
class Text;
struct PromotionItem;
template <class T>
class Type;

/// The mascot figure's speech bubble: one promotion's text and buttons, grown in and shrunk away by its curve.
class BobbleheadBubble : public Component {
public:
    static void Describe(Type<BobbleheadBubble>& type);

    /// Shows the promotion, grown from nothing when the scale animation is on.
    void Refresh(const PromotionItem& promotion);
    /// Shows the buttons that the promotion has an action and a text for.
    void SetupItems();
    /// Shrinks away, twice as fast as it grew, then goes inactive.
    void Hide();
    void Btn1Selected();
    void Btn2Selected();
    /// The replay picture's button: a gallery video is only shown, never played from here.
    void ReplayButtonSelected() {}

    const PromotionItem* Item() const { return item; }

    Ref<Text> textElement;
    Ref<SceneObject> button1, button2;
    Ref<Text> button1Text, button2Text;
    Ref<Button> dismissButton;
    /// Shows a loaded gallery video: a raw image for its thumbnail, with a wiggle; `replayText` its title.
    Ref<SceneObject> replayImage;
    Ref<Text> replayText;
    bool useScaleAnimation = false;
    float scaleSpeed = 1;  // the curve's units a second
    AnimationCurve scaleCurve = AnimationCurve::Linear(0, 0, 1, 1);

private:
    void OnStart() override;
    void OnFrame() override;
    void SetScale(float scale);
    IMenuScreen* ParentMenu() const;

    const PromotionItem* item = nullptr;  // the table's, which lives for the run
    float _timer = 0;
    bool _setupDone = false, _hiding = false;
};

}  // namespace kelto
