#pragma once
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "economy/boosters/booster_manager.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/event.h"
#include "menus/screens/menu_screen.h"
#include "tournament/prizes/prize_machine_ui.h"

namespace kelto {

class BoosterUIManager;
class Camera;
class PrizeMachineUI;
class RawImage;
class Text;
class TournamentController;
class TournamentPrizeBarUI;

/// The next match's name under the bracket: it grows in when the screen comes and shrinks out when it goes.
class MatchLabel : public Component {
public:
    struct RoundNames {
        int Round = 0;
        std::string RoundName;  // a text key, or "match" for a numbered match
        static void Describe(Type<RoundNames>& type);
    };
    static void Describe(Type<MatchLabel>& type);
    void ShowLabel();
    void HideLabel();
    /// What the label reads for the profile's round.
    std::string LabelText() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Animate(int direction);

    float _inDelay = 0;
    float _inAnimationDuration = 0.5f;
    AnimationCurve _inAnimationEasing = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _outDelay = 0;
    float _outAnimationDuration = 0.5f;
    AnimationCurve _outAnimationEasing = AnimationCurve::EaseInOut(0, 1, 1, 0);
    RoutineHandle _routine;
    std::vector<RoundNames> _roundNames;
};

/// The one-player super-soccer tournament: the bracket through its own camera, the next match, the season's prize
/// bar, the booster panel and a round's energy price. Play spends the energy and starts the round.
class SuperSoccer1PTournamentMenu : public MenuScreenBase, public INBEventObserver {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<SuperSoccer1PTournamentMenu>& type);
    static constexpr const char* TutorialName = "SuperSoccerTournamentTutorial";

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    void WillExitMenu() override;
    void DidExitMenu() override;
    void OnClickPlay();
    void OnClickBack();
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "SuperSoccer1PTournament"; }

    /// Raised after the prize machine's last free spin; nothing listens in the game itself.
    Event<> OnGameModeMenuEvent;
    TournamentController* Controller() const { return _controller.Get(); }
    /// Opens the prize machine for the player's free spins.
    void ShowPrizeMachineWithFreeSpin();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine LateSetup();
    void OnPrizeMachineEnded(PrizeMachineStateChanged state);
    Routine CloseMachineAfterDialogs();
    void ShowCost(Boosters running);

    Ref<SceneObject> AnimateFromTop, FadeScreen;
    Ref<PrizeMachineUI> PrizeMachine;
    Ref<TournamentPrizeBarUI> PrizeUIBar;
    Ref<Camera> TournamentCamera;
    Ref<MatchLabel> _matchLabel;
    Ref<RawImage> _rawImage;
    Ref<TournamentController> _controller;
    Ref<BoosterUIManager> _boosterUIManger;
    Ref<SceneObject> PlayButton;
    Ref<Text> Cost;
    bool listen = false;
    bool _observing = false;
};

}  // namespace kelto
