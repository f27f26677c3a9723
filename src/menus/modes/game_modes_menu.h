#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "core/game_phase.h"
#include "engine/animation/animation_curve.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

/// The hub at the bottom of every menu stack: missions, versus and super soccer. The onboarding phase decides
/// which of the three can be pressed and where the arrows point; the bus can send the hub to another screen.
class GameModesMenu : public MenuScreenBase, public INBEventObserver {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<GameModesMenu>& type);

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    void WillExitMenu() override;
    /// The hub has nothing behind it: back asks whether to quit.
    void TransitionToPreviousScreen() override;
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "GameModeMenu"; }

    /// Versus against the computer: player 1 drives, the computer takes player 2.
    void OnClickVersus();
    void DetermineDevicePower();
    int HandledPhase() const { return myGamePhase; }

    // The onboarding phases the hub reacts to.
    static constexpr int VersusOpens = GamePhase::VersusOffered, VersusLeft = GamePhase::LeaveVersus,
                         FlowEnds = GamePhase::FlowDone, StarterPack = GamePhase::SuperSoccerSeen,
                         AllOpen = GamePhase::EverythingOpen;
    static constexpr int MissionsClose = GamePhase::TicketsWaiting, UnclaimedTicketsAtVersusLeft = 3;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnFirstFrame() override {}
    Routine Watch();
    void StepPhase(int phase);
    void SetPhase(int phase);
    void PopIn(SceneObject* button);
    void Arrow(SceneObject* target, float directionX, float offset);
    static void SetInteractable(const Ref<SceneObject>& button, bool interactable);
    static bool Interactable(const Ref<SceneObject>& button);

    Ref<SceneObject> MissionsButton, VSButton, SuperSoccer, FadeScreen;
    AnimationCurve ButtonShowUpAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    int myGamePhase = -1;
    bool _observing = false;
};

}  // namespace kelto
