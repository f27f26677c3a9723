#pragma once
#include <string>
#include <vector>

#include "core/game_phase.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "match/scene/game_state_event.h"

namespace kelto {

class Animator;
class BaseScene;
class Graphic;

/// The football family's panel of the match overlay: a row of goal stars per side, a short scores or wins message
/// in the side's colour, and the end of the match: the base coins, then the offer of more coins for a video after
/// quick matches and missions, or the hand-over to the super-soccer ending. Player 1's row fills from its first
/// slot, player 2's from its last.
class FootballModeUI : public Component {
public:
    static void Describe(Type<FootballModeUI>& type);

    // The match HUD and the match scene call these.
    /// Shows as many slots a row as the match has goals to win.
    void SetCorrectStarAmount();
    void ResetScores();
    /// Above a match length of 3 the rows leave the screen at the end; shorter rows stay.
    void HideStars();
    void HideRedStars();
    void HideStarCompletely();
    void HideOwnStars();
    /// Shows a score star for each goal of the score; none are hidden.
    void SetStarsBasedOnScore();
    void PlayerScored(int player, int score, bool playerWon);
    void GameStateChanged(GameStateEvent state);
    void HideScoreText();
    void ShowSpinnerAtPosition(Ref<SceneObject> spinner, Vec3 position);
    /// The drones leave and the slot machine's drone comes in at the first position.
    void hideRewardDronesAndShowEndGameMenu();
    void OnIAP();
    void HideBobbleHead(bool hide);
    /// The mascot's word at a challenge's end: praise and the next star's target, or the score it did not beat.
    void CreateBobbleHead(bool success, bool koth, bool worldRecord);
    /// After `delay` game seconds the league's status drone comes in.
    Routine ShowLeagueStausWithDelay(float delay);

    /// The offer's amount at the end of a quick match or mission, and whether it is the once-a-day mega reward;
    /// a mega reward stamps the profile and asks for a save.
    struct Offer {
        int amount = 45;
        bool mega = false;
    };
    static Offer ChooseOffer();

    static constexpr int OfferCoins = 45, OfferCoinsWon = 60, MegaCoins = 250;
    static constexpr double MegaRewardHours = 23;     // at most one mega reward in this many hours
    static constexpr int OfferPhase = GamePhase::NodeUnlocked;              // the onboarding phase after which the offer is made
    static constexpr float SpinnerFadeStep = 0.005f;  // alpha a frame

    int RowSize() const { return static_cast<int>(p1ScoreStars.size()); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine ShowChestDronesWithDelay(float delay);
    void ShowOffer(Offer offer);
    void OnGameEnded();
    void ShowKothEnding();
    Graphic* SpinnerGraphic(SceneObject& spinner) const;

    Ref<SceneObject> sliderPanel;
    std::vector<Ref<SceneObject>> p1BlancStars, p1ScoreStars, p2BlancStars, p2ScoreStars;
    Ref<SceneObject> scoreText, winText;
    Ref<SceneObject> redSpinner, blueSpinner;
    Ref<SceneObject> fadeScreen;
    Ref<SceneObject> coinMeter;

    Ref<Animator> _myAnimator;
    Ref<BaseScene> _sceneScript;
    Vec2 blueStarOrigAnchors, redStarOrigAnchors;
    Ref<SceneObject> _activeSpinner;
    bool _fadeOutSpinner = false;
    std::string blueWinsText, blueScoresText, redWinsText, redScoresText;
    Color p1Color = Color::Bytes(67, 167, 248);
    Color p2Color = Color::Bytes(255, 44, 51);
    Ref<SceneObject> _BobbleHead;
    float matchTim = 0;
    // Counts the games this panel saw start: what a video pays for after a retry belongs to a match that is over.
    int _gameNumber = 0;
    bool _endMenuShown = false;  // the game-over panel was asked for in this game
};

}  // namespace kelto
