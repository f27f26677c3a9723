/*
 * Builds the tournament bracket as scene objects and keeps it in step with the match data,
 * alongside the camera zoom, win counters and winning particles of the same screen. InitBracket
 * lays out round one from the outer edges, then CreateMatchNodes joins neighbouring nodes round by
 * round toward the trophy in the middle. Each match gets a BracketPath holding its match, its two
 * lines and the controller, so UpdateVisuals can recolor from current results. Dim then darkens
 * eliminated players and belongs after UpdateVisuals, which creates the match icons and sets the
 * line colors again.
 */
#include "tournament/bracket/tournament_bracket.h"

#include <algorithm>

#include "characters/skins/customize_skin_dialog.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/app/application.h"
#include "engine/physics/physics2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tournament/bracket/tournament_controller.h"
#include "tournament/seasons/tournament_rank_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/effects/idle_loops.h"

namespace kelto {

KELTO_COMPONENT(TournamentBracket);
KELTO_COMPONENT(BracketPath);
KELTO_COMPONENT(TournamentPlayerIcon);
KELTO_COMPONENT(BracketLine);
KELTO_COMPONENT(TournamentCamera);
KELTO_COMPONENT(TournamentInfoUI);
KELTO_COMPONENT(TournamentWinningEffects);

namespace {
// Also the background tint of a slot with no player, since CreatePlayerIcon picks HumanTint only
// for a known human.
constexpr Color CpuTint{1.0f, 0.28627452f, 0.1764706f, 1};
constexpr Color HumanTint{0.13333334f, 0.6745098f, 1.0f, 1};
constexpr float LineWidth = 7;

// Gives an empty Sprite when there is no application, the name is empty or the library lacks it,
// so callers can assign the result without a check.
Sprite FindSprite(const std::string& name) {
    const Application* app = Application::Current();
    const Sprite* found = app && !name.empty() ? app->Sprites().Find(name) : nullptr;
    return found ? *found : Sprite{};
}

SortingLayer EffectsLayer() {
    return SortingLayer{SortingLayers::FromName(TournamentBracket::SortingLayerName).value_or(0)};
}

// Covers the object and all its descendants, because an instantiated effect can bring children
// with layers of their own, which the bracket camera's mask would leave out.
void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerBelow(*object.Child(i), layer);
}
}  // namespace

void TournamentBracket::Describe(Type<TournamentBracket>& type) {
    type.Field("particleEffect1", &TournamentBracket::particleEffect1)
        .Field("particleEffect2", &TournamentBracket::particleEffect2);
}

// Takes the position in the bracket's own space even when the parent is another object. That is
// why a border or helmet given the same point as its icon lands exactly on it, whatever the icon's
// scale. Uses _layer, so InitBracket must have set that first.
SceneObject& TournamentBracket::Make(const std::string& name, SceneObject* parent, Vec2 at) {
    SceneObject& object = SceneObject::Create(name, parent ? parent : &Owner());
    object.SetLayer(_layer);
    object.SetLocalPosition({0, 0, 0});
    object.SetPosition(Owner().TransformPoint({at.x, at.y, 0}));
    return object;
}

// The members set at the top are read by the helpers called further down, so they have to be
// filled before any object is made. The controller and matches are kept as pointers and must
// outlive the bracket.
void TournamentBracket::InitBracket(TournamentController& controller, const std::vector<TournamentMatch*>& matches,
                                    const std::string& activeMatchIcon, const std::string& inactiveMatchIcon,
                                    Camera* bracketCamera, const std::string& trophy) {
    _controller = &controller;
    _camera = Ref<Camera>(bracketCamera);
    _activeIcon = activeMatchIcon;
    _inactiveIcon = inactiveMatchIcon;
    // A negative result for an unknown layer name becomes 0, which also keeps the shift for the
    // culling mask valid.
    _layer = std::max(Physics2D::LayerFromName(LayerName), 0);
    Owner().SetLayer(_layer);
    const Vec2 screen = Canvas::ScreenSize();
    _tablet = GameManager::IsTabletResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));

    // The order of this list decides the layout: the first half becomes the bottom row and the
    // rest the top row, each from left to right.
    std::vector<TournamentMatch*> firstRound;
    for (TournamentMatch* match : matches)
        if (match && match->Round == 1) firstRound.push_back(match);
    const int n = static_cast<int>(firstRound.size());
    // Without first-round matches nothing is drawn and the camera keeps its mask and position;
    // this also avoids the division by zero below.
    if (n == 0) return;
    // Column spacing, with half the matches in each row. Eight matches give 400 / 4 = 100, so both
    // rows stand at x = 0, 100, 200 and 300.
    const float s = 400.f / (static_cast<float>(n) * 0.5f);
    // The camera looks at the middle of the rows.
    float cameraX = 0;
    if (Camera* camera = _camera.Get()) {
        // The camera draws this one layer and nothing else, so whatever is added to the bracket
        // must be put on _layer to show up.
        camera->cullingMask.bits = 1u << _layer;
        // Set, not moved: the bracket may be built more than once in a visit.
        Vec3 at = camera->Owner().LocalPosition();
        // With eight matches s is 100 and x becomes 150, halfway between the columns at 0 and 300.
        // With four, s is 200 and x is 100, between 0 and 200.
        at.x = 200 - 0.5f * s;
        camera->Owner().SetLocalPosition(at);
        // Converted to the bracket's space because the trophy is placed through Make, which
        // expects it. Without a camera the trophy stays at x = 0.
        cameraX = Owner().InverseTransformPoint(camera->Owner().Position()).x;
    }

    std::vector<Vec2> nodes;
    for (int i = 0; i < n; ++i) {
        TournamentMatch* match = firstRound[static_cast<size_t>(i)];
        const bool bottom = i < n / 2;
        const float x = s * static_cast<float>(bottom ? i : i - n / 2);
        const float y0 = bottom ? -110.f : 110.f;
        const float inner = bottom ? -90.f : 90.f;
        const float corner = bottom ? y0 + 20 : y0 - 20;
        const Vec2 homeStart{x - 12.5f, y0}, awayStart{x + 12.5f, y0};
        const Vec2 node{x, inner};
        // Moves the icon away from the center, past the start of its line. Off a tablet the bottom
        // icons sit at -110 - 10 = -120 and the top ones at 110 + 25 = 135.
        const float push = _tablet ? (bottom ? 5.f : 15.f) : (bottom ? 10.f : 25.f);
        const float outward = bottom ? -push : push;
        CreatePlayerIcon(controller.GetTournamentPlayer(match->HomePlayer), {homeStart.x, homeStart.y + outward}, true);
        CreatePlayerIcon(controller.GetTournamentPlayer(match->AwayPlayer), {awayStart.x, awayStart.y + outward},
                         false);
        SceneObject& matchUp = Make("MatchUp-" + std::to_string(match->MatchID), nullptr, {0, 0});
        // Each line runs from its player toward the center to the corner, then to the shared node.
        // For the bottom match at x = 0, home goes (-12.5, -110), (-12.5, -90), (0, -90), and away
        // mirrors it from 12.5.
        LineRenderer& home = CreateBracketPath(matchUp, {homeStart, {homeStart.x, corner}, node});
        LineRenderer& away = CreateBracketPath(matchUp, {awayStart, {awayStart.x, corner}, node});
        CreateMatchUp(match, home, away);
        nodes.push_back(node);
    }
    CreateMatchNodes(2, nodes, 20);
    CreateTrophyIcon(cameraX, trophy);
}

// Draws one round and calls itself for the next with half as many nodes, until two or fewer
// remain. Eight nodes at y = -90 and 90 become four at -70 and 70, then two at -50 and 50, which
// the final connects. Nodes must arrive with the bottom half first, the order in which each round
// also passes them on.
std::vector<Vec2> TournamentBracket::CreateMatchNodes(int round, const std::vector<Vec2>& nodes, float step) {
    std::vector<TournamentMatch*> matches = _controller->GetMatchesForTheRound(round);
    const int count = static_cast<int>(nodes.size());
    if (count <= 2) {
        // The final: a short line from each side's last node toward the trophy.
        if (count == 2 && !matches.empty()) {
            SceneObject& matchUp = Make("MatchUp-" + std::to_string(matches[0]->MatchID), nullptr, {0, 0});
            // Node 0 is the bottom one, so its line goes up and the other goes down. From -50 and
            // 50 they stop at -25 and 25, leaving a gap around the trophy at y = 0.
            LineRenderer& home = CreateBracketPath(matchUp, {nodes[0], {nodes[0].x, nodes[0].y + 25}});
            LineRenderer& away = CreateBracketPath(matchUp, {nodes[1], {nodes[1].x, nodes[1].y - 25}});
            CreateMatchUp(matches[0], home, away);
        }
        return nodes;
    }
    std::vector<Vec2> next;
    for (int j = 0, k = 0; j + 1 < count; j += 2, ++k) {
        // Bottom nodes step up and top nodes step down, so both halves close in on the middle.
        const float offset = j < count / 2 ? step : -step;
        const Vec2 a{nodes[j].x, nodes[j].y + offset}, b{nodes[j + 1].x, nodes[j + 1].y + offset};
        const Vec2 node{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The k-th pair of nodes takes the k-th match of the round, so the controller's order must
        // follow the bracket's. When a match is missing its lines are left out, but the node is
        // still added so that later rounds keep their places.
        if (k < static_cast<int>(matches.size())) {
            TournamentMatch* match = matches[static_cast<size_t>(k)];
            SceneObject& matchUp = Make("MatchUp-" + std::to_string(match->MatchID), nullptr, {0, 0});
            LineRenderer& home = CreateBracketPath(matchUp, {nodes[j], a, node});
            LineRenderer& away = CreateBracketPath(matchUp, {nodes[j + 1], b, node});
            CreateMatchUp(match, home, away);
        }
        next.push_back(node);
    }
    return CreateMatchNodes(round + 1, next, step);
}

// Puts the BracketPath on the object that both lines have as parent, so home and away must be
// children of the same match-up object. The left path belongs to the home player and the right one
// to the away player.
void TournamentBracket::CreateMatchUp(TournamentMatch* match, LineRenderer& home, LineRenderer& away) {
    auto& path = home.Owner().Parent()->Add<BracketPath>();
    path.Match = match;
    path.MatchID = match->MatchID;
    path.LeftPath = Ref<LineRenderer>(&home);
    path.RightPath = Ref<LineRenderer>(&away);
    path.ActiveIcon = _activeIcon;
    path.InactiveIcon = _inactiveIcon;
    path.Controller = _controller;
}

LineRenderer& TournamentBracket::CreateBracketPath(SceneObject& parent, std::vector<Vec2> points) {
    SceneObject& object = Make("BracketPath", &parent, {0, 0});
    auto& line = object.Add<LineRenderer>();
    line.points = std::move(points);
    // Points are local to the line's object. Since that object and its match-up both sit at the
    // bracket's origin, they can be written in bracket coordinates.
    line.useWorldSpace = false;
    line.width = LineWidth;
    line.color = {0.27f, 0.3f, 0.6f, 1};  // a path whose entrants are not known yet
    line.sortingLayer = EffectsLayer();
    line.sortingOrder = 0;
    return line;
}

// A null player still gets an icon, with the controller's background, the CPU tint and no helmet
// picture. The home side is passed as mirrored, which flips both border and helmet.
void TournamentBracket::CreatePlayerIcon(const TournamentPlayer* player, Vec2 at, bool mirrored) {
    SceneObject& icon = Make("player icon", nullptr, at);
    auto& marker = icon.Add<TournamentPlayerIcon>();
    const bool human = player && player->PlayerType == TournamentPlayerType::Human;
    if (player) {
        marker.TournamentPlayerID = player->TournamentPlayerID;
        marker.PlayerName = player->PlayerName;
    }
    auto& background = icon.Add<SpriteRenderer>();
    background.sprite = FindSprite(player ? player->BackgroundIcon : _controller->GetBackgroundIcon());
    background.color = human ? HumanTint : CpuTint;
    background.sortingLayer = EffectsLayer();
    background.sortingOrder = 2;
    // Stretches the icon before its children are made; they are placed by world position, so the
    // stretch doesn't shift them.
    if (!_tablet) icon.SetLocalScale({1, 1.3f, 1});

    SceneObject& border = Make("border", &icon, at);
    auto& borderSprite = border.Add<SpriteRenderer>();
    borderSprite.sprite = FindSprite(_controller->GetBorder());
    borderSprite.flipX = mirrored;
    borderSprite.sortingLayer = EffectsLayer();
    borderSprite.sortingOrder = 6;

    SceneObject& helmet = Make("helmet", &icon, at);
    auto& helmetSprite = helmet.Add<SpriteRenderer>();
    helmetSprite.sprite = FindSprite(player ? player->PlayerIcon : std::string());
    helmetSprite.flipX = mirrored;
    helmetSprite.sortingLayer = EffectsLayer();
    helmetSprite.sortingOrder = 5;

    if (!human) return;
    // The player's own icon gets copies of the two effects; they take the effect slots.
    for (Ref<SceneObject>* slot : {&particleEffect1, &particleEffect2}) {
        const SceneObject* original = slot->Get();
        if (!original) continue;
        // The copy hangs under the helmet to follow the icon. It is switched on explicitly, as the
        // original may be inactive, and moved to the bracket's layer with all its children so the
        // camera draws it.
        SceneObject& copy = World::Instantiate(*original, &helmet);
        copy.SetLocalPosition({0, 0, 0});
        copy.SetActive(true);
        SetLayerBelow(copy, _layer);
        *slot = Ref<SceneObject>(&copy);
    }
}

void TournamentBracket::CreateTrophyIcon(float x, const std::string& picture) {
    SceneObject& trophy = Make("Trophy", nullptr, {x, 0});
    auto& sprite = trophy.Add<SpriteRenderer>();
    sprite.sprite = FindSprite(picture);
    sprite.sortingLayer = EffectsLayer();
    sprite.sortingOrder = 4;
    if (!_tablet) trophy.SetLocalScale({1, 1.3f, 1});
}

// Reads the current results on each call, so it can be repeated whenever a match changes.
void TournamentBracket::UpdateVisuals() {
    for (BracketPath* path : Owner().GetAllInChildren<BracketPath>(true)) path->UpdateVisuals();
}

// Takes the TournamentPlayerIDs of the players who are out. Icons are matched by the ID stored on
// their marker, while each path looks up its own two players.
void TournamentBracket::Dim(const std::set<int>& eliminated) {
    for (TournamentPlayerIcon* icon : Owner().GetAllInChildren<TournamentPlayerIcon>(true))
        if (eliminated.contains(icon->TournamentPlayerID)) icon->DimIcon();
    for (BracketPath* path : Owner().GetAllInChildren<BracketPath>(true)) path->DimPath(eliminated);
}

void BracketPath::Describe(Type<BracketPath>& type) {
    type.Field("MatchID", &BracketPath::MatchID);
}

// Lines are recolored only once both players are known; until then they keep the color from
// CreateBracketPath. The loser's line turns inactive, and while there is no winner both stay
// active, since neither ID equals the winner's.
void BracketPath::UpdateVisuals() {
    if (Match && Controller) {
        const TournamentPlayer* home = Controller->GetTournamentPlayer(Match->HomePlayer);
        const TournamentPlayer* away = Controller->GetTournamentPlayer(Match->AwayPlayer);
        if (home && away) {
            const int winner = Match->GetWinner();
            LineRenderer* left = LeftPath.Get();
            LineRenderer* right = RightPath.Get();
            const bool homeWon = winner == home->TournamentPlayerID;
            const bool awayWon = winner == away->TournamentPlayerID;
            if (left)
                left->color =
                    awayWon ? home->PlayerColors().PlayerInactiveColor : home->PlayerColors().PlayerActiveColor;
            if (right)
                right->color =
                    homeWon ? away->PlayerColors().PlayerInactiveColor : away->PlayerColors().PlayerActiveColor;
            _homePlayer = home->PlayerName;
            _awayPlayer = away->PlayerName;
        }
    }
    UpdateMatchIcon();
}

void BracketPath::UpdateMatchIcon() {
    // The icon is made on the first update and reused afterwards. It sits midway between the two
    // line ends: for earlier rounds that is the shared node, for the final, with ends at y = -25
    // and 25, it is y = 0, underneath the trophy.
    if (!_matchIconGO) {
        const LineRenderer* left = LeftPath.Get();
        const LineRenderer* right = RightPath.Get();
        Vec2 at;
        if (left && right && !left->points.empty() && !right->points.empty())
            at = (left->points.back() + right->points.back()) * 0.5f;
        SceneObject& icon = SceneObject::Create("matchIcon", &Owner());
        icon.SetLayer(Owner().Layer());
        icon.SetLocalPosition({at.x, at.y, 0});
        auto& sprite = icon.Add<SpriteRenderer>();
        sprite.sortingLayer = EffectsLayer();
        sprite.sortingOrder = 1;
        _matchIconGO = Ref<SceneObject>(&icon);
    }
    SceneObject* icon = _matchIconGO.Get();
    auto* sprite = icon->Get<SpriteRenderer>();
    const TournamentPlayer* home = Match && Controller ? Controller->GetTournamentPlayer(Match->HomePlayer) : nullptr;
    const TournamentPlayer* away = Match && Controller ? Controller->GetTournamentPlayer(Match->AwayPlayer) : nullptr;
    // Open means both players are known and GetWinner is still negative. Waiting and finished
    // matches both show the inactive icon.
    const bool open = home && away && Match->GetWinner() < 0;
    sprite->sprite = FindSprite(open ? ActiveIcon : InactiveIcon);
    const bool human =
        open && (home->PlayerType == TournamentPlayerType::Human || away->PlayerType == TournamentPlayerType::Human);
    // The check keeps repeated updates from stacking a second animation on the same icon.
    if (human && !icon->Get<IdleScalingAnimation>()) icon->Add<IdleScalingAnimation>();
}

// Dims the line of an eliminated player even in matches that player won. Someone who wins round
// one and loses round two has an active line in the first match after UpdateVisuals, and this
// turns it inactive.
void BracketPath::DimPath(const std::set<int>& eliminated) {
    if (!Match || !Controller) return;
    const TournamentPlayer* home = Controller->GetTournamentPlayer(Match->HomePlayer);
    const TournamentPlayer* away = Controller->GetTournamentPlayer(Match->AwayPlayer);
    const bool homeOut = home && eliminated.contains(home->TournamentPlayerID);
    const bool awayOut = away && eliminated.contains(away->TournamentPlayerID);
    if (homeOut)
        if (LineRenderer* left = LeftPath.Get()) left->color = home->PlayerColors().PlayerInactiveColor;
    if (awayOut)
        if (LineRenderer* right = RightPath.Get()) right->color = away->PlayerColors().PlayerInactiveColor;
    // The match icon turns gray only when both players are out, so a match the remaining player
    // has won keeps its color.
    if (homeOut && awayOut)
        if (SceneObject* icon = _matchIconGO.Get())
            if (auto* sprite = icon->Get<SpriteRenderer>()) sprite->color = {0.4f, 0.4f, 0.4f, 1};
}

void TournamentPlayerIcon::Describe(Type<TournamentPlayerIcon>& type) {
    type.Field("TournamentPlayerID", &TournamentPlayerIcon::TournamentPlayerID)
        .Field("PlayerName", &TournamentPlayerIcon::PlayerName);
}

// Halves the present color rather than setting a fixed one, so calls add up: a red of 1.0 becomes
// 0.5, then 0.25. It reaches background, border and helmet alike, and sets alpha to 1.
void TournamentPlayerIcon::DimIcon() {
    for (SpriteRenderer* sprite : Owner().GetAllInChildren<SpriteRenderer>(true))
        sprite->color = {sprite->color.r * 0.5f, sprite->color.g * 0.5f, sprite->color.b * 0.5f, 1};
}

void BracketLine::Describe(Type<BracketLine>& type) {
    type.Field("TournamentPlayerID", &BracketLine::TournamentPlayerID);
}

void TournamentCamera::Describe(Type<TournamentCamera>& type) {
    type.Field("_animationDuration", &TournamentCamera::_animationDuration)
        .Field("_moveEasing", &TournamentCamera::_moveEasing)
        .Operation("AnimateTournamentCameraIN", &TournamentCamera::AnimateTournamentCameraIN)
        .Operation("AnimateTournamentCameraOUT", &TournamentCamera::AnimateTournamentCameraOUT);
}

// The running animation is stopped first, otherwise two routines would write the field of view in
// the same frames.
void TournamentCamera::AnimateTournamentCameraIN() {
    Stop(_animationRoutine);
    _animationRoutine = Start(CameraAnimationRoutine(1));
}

void TournamentCamera::AnimateTournamentCameraOUT() {
    Stop(_animationRoutine);
    _animationRoutine = Start(CameraAnimationRoutine(-1));
}

// Direction 1 narrows the view from 179 to 60 degrees and -1 widens it back, assuming the easing
// ends at 1: 179 - 119 = 60, and 60 + 119 = 179. Halfway through the easing both directions are at
// 119.5.
Routine TournamentCamera::CameraAnimationRoutine(int direction) {
    Camera* camera = Get<Camera>();
    if (!camera) co_return;
    const float start = direction > 0 ? 179.f : 60.f;
    camera->fieldOfView = start;
    float t = 0;
    for (;;) {
        co_await NextFrame();
        // The component is fetched again after each wait, since it may have been removed in the
        // meantime.
        if (!(camera = Get<Camera>())) co_return;
        t += Time::UnscaledDelta();
        // A duration of zero or less counts as finished, which jumps to the end value on the first
        // frame and avoids dividing by zero.
        const float p = std::clamp(_animationDuration > 0 ? t / _animationDuration : 1.f, 0.f, 1.f);
        camera->fieldOfView = start - _moveEasing.Evaluate(p) * 119.f * static_cast<float>(direction);
        if (p >= 1) co_return;
    }
}

void TournamentInfoUI::Describe(Type<TournamentInfoUI>& type) {
    type.Field("PlayerWins", &TournamentInfoUI::PlayerWins, Required)
        .Field("PlayerTrophies", &TournamentInfoUI::PlayerTrophies, Required)
        .Field("SimpleBounce", &TournamentInfoUI::SimpleBounce)
        .Operation("OnClickSkinSelection", &TournamentInfoUI::OnClickSkinSelection);
}

// _observing keeps registration and removal in pairs, so repeated enabling doesn't register twice.
// The counters refresh at once to pick up changes made while this was disabled.
void TournamentInfoUI::OnEnable() {
    if (!_observing) {
        for (auto event :
             {NBKeltoTournamentEvents::RankPointsUpdated, NBKeltoTournamentEvents::TournamentTrophiesUpdated,
              NBKeltoTournamentEvents::TournamentRoundWinsUpdated})
            NBKeltoEventManager::AddObserver(*this, event);
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::HoldCounters);
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::ResumeCounters);
        _observing = true;
    }
    UpdateCounts(0.8f);
}

void TournamentInfoUI::OnDisable() {
    if (!_observing) return;
    for (auto event : {NBKeltoTournamentEvents::RankPointsUpdated, NBKeltoTournamentEvents::TournamentTrophiesUpdated,
                       NBKeltoTournamentEvents::TournamentRoundWinsUpdated})
        NBKeltoEventManager::RemoveObserver(*this, event);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::HoldCounters);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::ResumeCounters);
    _observing = false;
}

// While counters are held, updates are dropped, not queued. Nothing is lost, because resuming
// falls through to UpdateCounts, which reads the current totals and counts from the last target.
void TournamentInfoUI::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoEvents::HoldCounters)) {
        holdCounters = true;
        return;
    }
    if (event.EventName == EnumName(NBKeltoEvents::ResumeCounters)) holdCounters = false;
    if (!holdCounters) UpdateCounts(0.8f);
}

void TournamentInfoUI::UpdateCounts(float seconds) {
    const TournamentRankManager* ranks = TournamentRankManager::Instance();
    if (!ranks) return;
    const int trophies = ranks->GetSeasonTrophies();
    const int wins = ranks->GetSeasonWins();
    // Count receives the old totals by value, so they can be overwritten right after the start.
    // The next count therefore begins at this target, even if the text hasn't reached it yet.
    Start(Count(oldPlayerTrophies, trophies, seconds, PlayerTrophies));
    Start(Count(oldPlayerWins, wins, seconds, PlayerWins));
    oldPlayerTrophies = trophies;
    oldPlayerWins = wins;
}

// Shows from plus the eased share of the difference, cut to a whole number: from 10 to 20 at an
// eased 0.55 reads 15. The text is looked up again each frame because it may disappear while the
// routine waits.
Routine TournamentInfoUI::Count(int from, int to, float seconds, Ref<Text> text) {
    float t = 0;
    while (t < seconds) {
        if (Text* shown = text.Get())
            shown->text = std::to_string(static_cast<int>(
                static_cast<float>(from) + static_cast<float>(to - from) * SimpleBounce.Evaluate(t / seconds)));
        co_await NextFrame();
        t += Time::Delta();
    }
    // The loop ends without drawing the final moment, so the exact total is written here. This
    // also covers a duration of zero and a curve that doesn't end at 1.
    if (Text* shown = text.Get()) shown->text = std::to_string(to);
}

void TournamentInfoUI::OnClickSkinSelection() {
    if (auto* dialog = DialogManager::GetDialog<CustomizeSkinDialog>()) dialog->Show(CarID::formula, true, nullptr);
}

void TournamentWinningEffects::Describe(Type<TournamentWinningEffects>& type) {
    type.Field("Effects", &TournamentWinningEffects::Effects)
        .Operation("OnWin", &TournamentWinningEffects::OnWin)
        .Operation("OnWinClose", &TournamentWinningEffects::OnWinClose);
}

void TournamentWinningEffects::OnWin() {
    if (ParticleSystem* effects = Effects.Get()) {
        // The object is activated before Play because an inactive one wouldn't run its particles.
        effects->Owner().SetActive(true);
        effects->Play();
    }
}

// The effects keep playing for a delay of 4 after closing. TurnOffWin then looks the particle
// system up again, as it may be gone by that time.
void TournamentWinningEffects::OnWinClose() {
    Invoke([this] { TurnOffWin(); }, 4);
}

void TournamentWinningEffects::TurnOffWin() {
    if (ParticleSystem* effects = Effects.Get()) effects->Stop();
}

}  // namespace kelto
