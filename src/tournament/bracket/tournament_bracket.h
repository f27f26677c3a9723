#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "tournament/bracket/tournament_match.h"

namespace kelto {

class Camera;
class LineRenderer;
class ParticleSystem;
class Text;
class TournamentController;

/// The bracket drawn by its own camera: two facing rows of entrant icons (first-round matches 15 to 22 along the
/// bottom, 23 to 30 along the top), paths that meet round by round toward the trophy in the middle, and a match
/// icon on every node. Everything it makes is on the render layer "Tournament", which only the bracket's camera
/// draws. It is made again whenever the tournament screen settles the bracket.
class TournamentBracket : public Component {
public:
    static void Describe(Type<TournamentBracket>& type);
    static constexpr const char* LayerName = "Tournament";
    static constexpr const char* SortingLayerName = "UIEffects";

    void InitBracket(TournamentController& controller, const std::vector<TournamentMatch*>& matches,
                     const std::string& activeMatchIcon, const std::string& inactiveMatchIcon, Camera* bracketCamera,
                     const std::string& trophy);
    void UpdateVisuals();
    void Dim(const std::set<int>& eliminated);

    void SetPlayerEffects(Ref<SceneObject> effect1, Ref<SceneObject> effect2) {
        particleEffect1 = std::move(effect1);
        particleEffect2 = std::move(effect2);
    }
    SceneObject* GetEffect1() const { return particleEffect1.Get(); }
    SceneObject* GetEffect2() const { return particleEffect2.Get(); }

    Ref<SceneObject> particleEffect1, particleEffect2;

private:
    SceneObject& Make(const std::string& name, SceneObject* parent, Vec2 at);
    void CreatePlayerIcon(const TournamentPlayer* player, Vec2 at, bool mirrored);
    LineRenderer& CreateBracketPath(SceneObject& parent, std::vector<Vec2> points);
    void CreateMatchUp(TournamentMatch* match, LineRenderer& home, LineRenderer& away);
    std::vector<Vec2> CreateMatchNodes(int round, const std::vector<Vec2>& nodes, float step);
    void CreateTrophyIcon(float x, const std::string& picture);

    TournamentController* _controller = nullptr;
    Ref<Camera> _camera;
    std::string _activeIcon, _inactiveIcon;
    int _layer = 0;
    bool _tablet = false;
};

/// One match-up of the bracket: the home and the away line into its node, and the match icon there.
class BracketPath : public Component {
public:
    static void Describe(Type<BracketPath>& type);

    TournamentMatch* Match = nullptr;
    int MatchID = -1;
    Ref<LineRenderer> LeftPath, RightPath;
    std::string ActiveIcon, InactiveIcon;
    const TournamentController* Controller = nullptr;

    /// Colours the lines by who won and refreshes the match icon.
    void UpdateVisuals();
    /// Lines of eliminated entrants in their out colour; an icon of two eliminated entrants grey.
    void DimPath(const std::set<int>& eliminated);
    SceneObject* MatchIcon() const { return _matchIconGO.Get(); }

private:
    void UpdateMatchIcon();
    std::string _homePlayer, _awayPlayer;
    Ref<SceneObject> _matchIconGO;
};

/// An entrant's icon in the bracket.
class TournamentPlayerIcon : public Component {
public:
    static void Describe(Type<TournamentPlayerIcon>& type);
    int TournamentPlayerID = -1;
    std::string PlayerName;
    /// Halves the colour of every sprite under it.
    void DimIcon();
};

/// A line of one entrant; nothing makes one yet.
class BracketLine : public Component {
public:
    static void Describe(Type<BracketLine>& type);
    int TournamentPlayerID = -1;
};

/// The bracket camera's zoom: its field of view opens from 179 to 60 degrees when the screen comes, and back.
class TournamentCamera : public Component {
public:
    static void Describe(Type<TournamentCamera>& type);
    void AnimateTournamentCameraIN();
    void AnimateTournamentCameraOUT();
    bool Zooming() const { return _animationRoutine.Running(); }

private:
    Routine CameraAnimationRoutine(int direction);
    float _animationDuration = 0.6f;  // seconds
    AnimationCurve _moveEasing = AnimationCurve::EaseInOut(0, 0, 1, 1);
    RoutineHandle _animationRoutine;
};

/// The season's round wins and trophies over the bracket, counted up to what they are.
class TournamentInfoUI : public Component, public INBEventObserver {
public:
    static void Describe(Type<TournamentInfoUI>& type);
    void OnClickSkinSelection();
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "TournamentInfoUI"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCounts(float seconds);
    Routine Count(int from, int to, float seconds, Ref<Text> text);

    Ref<Text> PlayerWins, PlayerTrophies;
    AnimationCurve SimpleBounce = AnimationCurve::EaseInOut(0, 0, 1, 1);
    int oldPlayerWins = 0, oldPlayerTrophies = 0;
    bool holdCounters = false;
    bool _observing = false;
};

/// Confetti over the bracket when the final is won.
class TournamentWinningEffects : public Component {
public:
    static void Describe(Type<TournamentWinningEffects>& type);
    void OnWin();
    void OnWinClose();

private:
    void TurnOffWin();
    Ref<ParticleSystem> Effects;
};

}  // namespace kelto
