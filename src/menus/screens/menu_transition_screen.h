#pragma once
#include <string>
#include <vector>

#include "core/scenes/transition_screen.h"

namespace kelto {

class AnimatedElement;
class Text;

/// The cover of a scene change: its elements animate in over the screen with a loading tip, the scene loads behind
/// them, and they animate away. Its own waits run on real time; each element's tweens keep their own clock. Every
/// element needs an in- and an out-tween, or the transition never ends.
class MenuTransitionScreen : public TransitionScreen {
public:
    using DescribedBase = TransitionScreen;
    static void Describe(Type<MenuTransitionScreen>& type);

    struct TransitionElements {
        static void Describe(Type<TransitionElements>& type);
        Ref<kelto::AnimatedElement> element;  // content calls it "AnimatedElement"
        float InDelay = 0;                    // seconds before its in-tween starts
        float OutDelay = 0;                   // seconds before its out-tween starts
    };

    static constexpr float RevealPause = 0.25f;  // real seconds the cover stands before it opens

    /// Covers the screen, showing a tip ("to_be_continued" around the commercial break); ends when covered.
    Routine GetTransitionOutRoutine() override;
    /// Opens the screen and switches the overlay off; ends when clear.
    Routine GetTransitionInRoutine() override;
    void InitIsDone() override { initDone = true; }
    void DoTransitionIn() override;
    void TransitionIn();
    void TransitionOut();

private:
    void OnStart() override;
    void ShowTip();
    /// Whether the elements stop pointers from reaching what is under them.
    void TakeTouches(bool take);
    Routine TransitionRoutine(float direction, int generation);
    /// The cover comes and goes on real time, also over a scene that starts paused.
    static Routine AfterRealSeconds(float delay, Routine tween);

    std::vector<TransitionElements> _transitionElements;
    std::vector<std::string> _tips;  // text keys
    Ref<Text> _tipLabel;
    bool initDone = false;
    int _generation = 0;  // a newer transition makes the older one give up
};

}  // namespace kelto
