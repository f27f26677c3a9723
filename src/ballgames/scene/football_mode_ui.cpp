/*
 * Shows the score of a ball match and leads from its end to the result. While the panel is enabled
 * it listens to two scene events: `PlayerScored` lights a star, shows a text and may set off a
 * burst that `OnFrame` fades, and `GameStateChanged` resets the panel at a start and picks the
 * ending for the game mode. That ending is a mascot, an offer of coins for an ad, or the end menu
 * at once. `_gameNumber` and `_endMenuShown` tie the answer to an offer to its own game, so that a
 * late one leaves the next game's panel alone.
 */
#include "ballgames/scene/football_mode_ui.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "ballgames/scene/football_scene.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/daily_koth_challenge.h"
#include "core/game/game_manager.h"
#include "core/game/match_result.h"
#include "core/game_mode.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/quality/quality_settings_manager.h"
#include "core/utilities/debug.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/arena/arena.h"
#include "match/drones/drone_menu_handler.h"
#include "match/drones/drone_menu_item.h"
#include "match/scene/match_hud_call.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "match/ui/match_end_dialogs.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/elements/animated_element.h"
#include "ui/elements/mascot_figure.h"

namespace kelto {

KELTO_COMPONENT(FootballModeUI);

namespace {

using enum GameMode;
constexpr float HideScoreTextAfter = 2.25f;  // game seconds after a goal
constexpr int SpinnerMaxMatchLength = 7;     // longer matches fill their stars without a burst
constexpr int FirstTimeFlowMegaPhase = GamePhase::TreeMatchPlayed;

// An unset or destroyed object is skipped, so a scene may leave out the parts it does not use.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the object that holds the row, so each star keeps its own state for when the row is
// shown again. The holder is found through the first star; an empty row, or a first star that is
// missing or has no parent, changes nothing.
void ShowParent(const std::vector<Ref<SceneObject>>& row, bool shown) {
    if (!row.empty() && row.front() && row.front()->Parent()) row.front()->Parent()->SetActive(shown);
}

// Only a win of player 1 against the computer counts: with a match length of 5 the score has to be
// at least 5, and a win over a second person at the same device returns false.
bool BeatTheComputer() {
    const MatchSettings& match = MatchSettings::Current();
    return MatchState::Current().footballScore1 >= MatchState::Current().matchLength && match.p2AIOn;
}

void LogFirstTimeFlow(const char* value) {
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::FirstTimeFlow,
                                     {{"FTUE MegaReward", value}});
}

// Looks inside the panel first and then in the whole world, as the row may lie outside it. A name
// that is not found, or an object without a `RectTransform`, gives a zero position.
Vec2 AnchorsOf(const char* name, const SceneObject& panel) {
    SceneObject* found = panel.Find(name);
    if (!found) found = World::Find(name);
    const auto* rect = found ? found->Get<RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition : Vec2{};
}

}  // namespace

void FootballModeUI::Describe(Type<FootballModeUI>& type) {
    type.Field("sliderPanel", &FootballModeUI::sliderPanel)
        .Field("p1BlancStars", &FootballModeUI::p1BlancStars)
        .Field("p1ScoreStars", &FootballModeUI::p1ScoreStars)
        .Field("p2BlancStars", &FootballModeUI::p2BlancStars)
        .Field("p2ScoreStars", &FootballModeUI::p2ScoreStars)
        .Field("scoreText", &FootballModeUI::scoreText)
        .Field("winText", &FootballModeUI::winText)
        .Field("redSpinner", &FootballModeUI::redSpinner)
        .Field("blueSpinner", &FootballModeUI::blueSpinner)
        .Field("fadeScreen", &FootballModeUI::fadeScreen)
        .Field("coinMeter", &FootballModeUI::coinMeter)
        .Operation("SetCorrectStarAmount", &FootballModeUI::SetCorrectStarAmount)
        .Operation("ResetScores", &FootballModeUI::ResetScores)
        .Operation("HideStars", &FootballModeUI::HideStars)
        .Operation("HideRedStars", &FootballModeUI::HideRedStars)
        .Operation("HideStarCompletely", &FootballModeUI::HideStarCompletely)
        .Operation("HideOwnStars", &FootballModeUI::HideOwnStars)
        .Operation("SetStarsBasedOnScore", &FootballModeUI::SetStarsBasedOnScore)
        .Operation("HideScoreText", &FootballModeUI::HideScoreText)
        .Operation("hideRewardDronesAndShowEndGameMenu", &FootballModeUI::hideRewardDronesAndShowEndGameMenu)
        .Operation("OnIAP", &FootballModeUI::OnIAP)
        .Operation("HideBobbleHead", &FootballModeUI::HideBobbleHead);
}

void FootballModeUI::OnCreate() {
    // These are localization keys, not the words on screen; `PlayerScored` looks them up when it
    // needs them. An empty key shows an empty text, so a king-of-the-hill run has words only for
    // its finish.
    switch (MatchSettings::Current().gameMode) {
        case FootballMission:
            blueWinsText = "challenge_completed", blueScoresText = "blue_scores";
            redWinsText = "challenge_failed", redScoresText = "red_scores";
            break;
        case FootballKoth: blueWinsText = "finished", blueScoresText = redWinsText = redScoresText = ""; break;
        case Tournament:
            blueWinsText = "victory", blueScoresText = "blue_scores";
            redWinsText = "defeat", redScoresText = "red_scores";
            break;
        default:
            blueWinsText = "blue_wins", blueScoresText = "blue_scores";
            redWinsText = "red_wins", redScoresText = "red_scores";
    }
    p1Color = Color::Bytes(67, 167, 248);
    p2Color = Color::Bytes(255, 44, 51);
    _myAnimator = Ref<Animator>(Get<Animator>());
    Show(scoreText, false);
    Show(winText, false);
    ResetScores();
    // Taken at creation, before the end of a game can move the rows, since `GameStarted` puts them
    // back at these positions.
    blueStarOrigAnchors = AnchorsOf("P1GrayStars", Owner());
    redStarOrigAnchors = AnchorsOf("P2GrayStars", Owner());
}

void FootballModeUI::OnStart() {
    _sceneScript = Ref<BaseScene>(BaseScene::Find());
    // The HUD sets the rows again at each start; until then they already fit the match.
    SetCorrectStarAmount();
}

// Both handlers are registered under this component, which is how `OnDisable` takes them off
// again. Goals scored while the panel is disabled are not replayed; `SetStarsBasedOnScore` can
// light their stars from the match state.
void FootballModeUI::OnEnable() {
    BaseScene::PlayerScored.Add(*this, [this](int player, int score, bool won) { PlayerScored(player, score, won); });
    BaseScene::GameStateChanged.Add(*this, [this](GameStateEvent state) { GameStateChanged(state); });
}

void FootballModeUI::OnDisable() {
    BaseScene::PlayerScored.Remove(*this);
    BaseScene::GameStateChanged.Remove(*this);
}

void FootballModeUI::OnFrame() {
    if (_fadeOutSpinner && _activeSpinner) {
        if (Graphic* graphic = SpinnerGraphic(*_activeSpinner)) {
            // A fixed step a frame, as the burst is a flourish and needs no clock.
            graphic->color.a -= SpinnerFadeStep;
            if (graphic->color.a <= 0) {
                _activeSpinner->SetActive(false);
                _fadeOutSpinner = false;
            }
        } else {
            // Without a graphic there is nothing to fade, so the flag is cleared to end the search
            // that would otherwise run in each frame. The burst then stays until `RoundStarted`
            // hides it.
            _fadeOutSpinner = false;
        }
    }
    matchTim += Time::Delta();
}

// The spinner's own graphic comes first, then the first one found below it. The result is null
// when there is neither, which both callers check.
Graphic* FootballModeUI::SpinnerGraphic(SceneObject& spinner) const {
    if (auto* own = spinner.Get<Graphic>()) return own;
    auto below = spinner.GetAllInChildren<Graphic>(true);
    return below.empty() ? nullptr : below.front();
}

// Fits both rows to the match length. Player 1's row fills from its start and loses its surplus at
// the end, while player 2's row is mirrored and loses it at the front: with rows of 5 and a length
// of 3, player 1 keeps stars 0 to 2 and player 2 keeps 2 to 4. Scored stars are only ever switched
// off here; lighting them is left to `SetStarsBasedOnScore` and `PlayerScored`.
void FootballModeUI::SetCorrectStarAmount() {
    const int rowSize = RowSize();
    const int length = MatchState::Current().matchLength;
    if (length < rowSize)
        for (int i = 0; i < rowSize && i < static_cast<int>(p1BlancStars.size()); ++i) {
            if (i > length - 1) {
                Show(p1ScoreStars[i], false);
                Show(p1BlancStars[i], false);
            } else {
                Show(p1BlancStars[i], true);
            }
        }
    const int p2Size = static_cast<int>(std::min(p2ScoreStars.size(), p2BlancStars.size()));
    GameManager* game = GameManager::Instance();
    if (MatchSettings::Current().gameMode == FootballMission && game && game->foundFlawless) {
        // A flawless mission: one goal conceded fails it, so the computer's row is a single star.
        for (int j = 0; j < p2Size; ++j) {
            Show(p2ScoreStars[j], false);
            Show(p2BlancStars[j], j == p2Size - 1);
        }
        return;
    }
    // A match longer than the row makes `p2Size - length` negative, so no star is cut and the
    // whole row shows.
    for (int j = 0; j < p2Size; ++j) {
        if (j < p2Size - length) {
            Show(p2ScoreStars[j], false);
            Show(p2BlancStars[j], false);
        } else {
            Show(p2BlancStars[j], true);
        }
    }
}

// Only adds stars, so `ResetScores` has to run first if a score may have dropped. Player 2's row
// fills from its end: with 5 stars and a score of 2, the stars at 3 and 4 light up, as 2 reaches 5
// - 3 but not 5 - 2.
void FootballModeUI::SetStarsBasedOnScore() {
    const MatchState& state = MatchState::Current();
    for (int i = 0; i < static_cast<int>(p1ScoreStars.size()); ++i)
        if (i < state.footballScore1) Show(p1ScoreStars[i], true);
    const int n = static_cast<int>(p2ScoreStars.size());
    for (int j = 0; j < n; ++j)
        if (state.footballScore2 >= n - j) Show(p2ScoreStars[j], true);
}

// Clears the scored stars only; the blank ones behind them keep the length that
// `SetCorrectStarAmount` gave the rows.
void FootballModeUI::ResetScores() {
    for (const auto* row : {&p1ScoreStars, &p2ScoreStars})
        for (const Ref<SceneObject>& star : *row) Show(star, false);
}

// Short matches, up to a length of 3, keep their rows on screen, so a caller cannot count on the
// rows being gone afterwards. `HideStarCompletely` has no such limit.
void FootballModeUI::HideStars() {
    if (MatchState::Current().matchLength <= 3) return;
    for (const auto* row : {&p1ScoreStars, &p1BlancStars, &p2ScoreStars, &p2BlancStars})
        for (const Ref<SceneObject>& star : *row) Show(star, false);
}

void FootballModeUI::HideRedStars() {
    ShowParent(p2BlancStars, false);
    ShowParent(p2ScoreStars, false);
}

void FootballModeUI::HideStarCompletely() {
    HideRedStars();
    HideOwnStars();
}

void FootballModeUI::HideOwnStars() {
    ShowParent(p1BlancStars, false);
    ShowParent(p1ScoreStars, false);
}

// `score` is the scorer's total after the goal, counted from 1. The text shows for any score, the
// star only for one that fits the row, and the burst only for a goal that does not win the match.
void FootballModeUI::PlayerScored(int player, int score, bool playerWon) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Text and colour are set before the object is switched on, so the previous goal's words do
    // not flash up. Without a localization manager, or with an empty key, the text is blank.
    auto say = [&](const Ref<SceneObject>& where, const std::string& key, Color color) {
        if (!where) return;
        if (auto* text = where->Get<Text>()) {
            text->SetText(texts && !key.empty() ? texts->GetString(key) : "");
            text->color = color;
        }
        where->SetActive(true);
    };
    if (player == 1)
        say(playerWon ? winText : scoreText, playerWon ? blueWinsText : blueScoresText, p1Color);
    else if (player == 2)
        say(playerWon ? winText : scoreText, playerWon ? redWinsText : redScoresText, p2Color);

    // This build plays no networked matches, so the rows are never swapped for a client.
    int slot = -1;
    const std::vector<Ref<SceneObject>>* row = nullptr;
    // In a row of 5, a score of 2 gives slot 1 for player 1 and slot 3 for player 2, whose row
    // fills from its end. A sixth goal falls outside the row and leaves `inRow` false.
    if (player == 1) slot = score - 1, row = &p1ScoreStars;
    if (player == 2) slot = static_cast<int>(p2ScoreStars.size()) - score, row = &p2ScoreStars;
    const bool inRow = row && score - 1 >= 0 && score - 1 < static_cast<int>(row->size()) && slot >= 0 &&
                       slot < static_cast<int>(row->size());
    if (inRow && (*row)[slot]) {
        SceneObject& star = *(*row)[slot];
        star.SetActive(true);
        if (auto* animator = star.Get<Animator>()) animator->SetTrigger("Run");
        // A star without an animator pops in by its own entrance.
        if (auto* element = star.Get<AnimatedElement>())
            if (auto pop = element->GetInAnimation(0)) Start(std::move(*pop));
        if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot("star_pop", 1, 1, 0, false);
    }
    // The timer runs after a winning goal too, but it takes down `scoreText` alone; `winText`
    // stays until the next `GameStarted`.
    Invoke([this] { HideScoreText(); }, HideScoreTextAfter);

    if (playerWon) return;
    // The lowest quality level goes without the burst. If there is no quality manager, the device
    // is not treated as a slow one.
    const QualitySettingsManager* quality = QualitySettingsManager::Instance();
    const bool lowPowered = quality && quality->GetQualityLevel() == 0;
    if (inRow && MatchState::Current().matchLength <= SpinnerMaxMatchLength && !lowPowered && (*row)[slot])
        ShowSpinnerAtPosition(player == 1 ? blueSpinner : redSpinner, (*row)[slot]->Position());
}

void FootballModeUI::ShowSpinnerAtPosition(Ref<SceneObject> spinner, Vec3 position) {
    if (!spinner) return;
    if (auto* rect = spinner->Get<RectTransform>()) {
        // The layout places a rectangle by its anchors, so the burst is moved through them.
        const Vec3 at = spinner->Position();
        rect->anchoredPosition += Vec2{position.x - at.x, position.y - at.y};
    }
    spinner->SetPosition(position);
    spinner->SetActive(true);
    _activeSpinner = spinner;
    // An earlier fade has used up the alpha, so the colour is restored here; otherwise a burst
    // shown for the second time would be invisible.
    if (Graphic* graphic = SpinnerGraphic(*spinner)) graphic->color = Color{1, 1, 1, 1};
    _fadeOutSpinner = true;
}

void FootballModeUI::HideScoreText() {
    Show(scoreText, false);
}

void FootballModeUI::GameStateChanged(GameStateEvent state) {
    switch (state) {
        case GameStateEvent::GameStarted: {
            // Each king-of-the-hill ending makes a new figure, so the last one is destroyed and
            // not merely hidden, or they would pile up from game to game.
            if (_BobbleHead) SceneObject::Destroy(*_BobbleHead);
            _BobbleHead = nullptr;
            ResetScores();
            Show(fadeScreen, false);
            Show(winText, false);  // a retry starts without the last game's result on screen
            // Nor with its drones: the slot machine and the rewards of the end panel go with the game they came for.
            if (auto* drones = World::FindObjectOfType<DroneMenuHandler>()) drones->RemoveAllDrones();
            if (_myAnimator) _myAnimator->SetBool("MoveStars", false);
            // The end of a game moves the rows aside; a new one puts them back where they were made.
            auto place = [](const std::vector<Ref<SceneObject>>& row, Vec2 anchors) {
                SceneObject* parent = row.empty() || !row.front() ? nullptr : row.front()->Parent();
                if (auto* rect = parent ? parent->Get<RectTransform>() : nullptr) rect->anchoredPosition = anchors;
            };
            place(p1BlancStars, blueStarOrigAnchors);
            place(p2BlancStars, redStarOrigAnchors);
            matchTim = 0;
            // The reload after a goal raises this too, but only while the game goes on: after its end, a start is
            // always a new game.
            ++_gameNumber;
            _endMenuShown = false;
            break;
        }
        case GameStateEvent::RoundStarted:
            Show(fadeScreen, false);
            // A burst still fading from the last goal is cut off, so that it does not hang over
            // the new round.
            Show(redSpinner, false);
            Show(blueSpinner, false);
            break;
        case GameStateEvent::RoundEnded: break;
        case GameStateEvent::GameEnded: OnGameEnded(); break;
    }
}

// The dim, the moving stars and the logged result are common to all modes; the switch then picks
// what follows. A mode that is not listed gets no end menu from here.
void FootballModeUI::OnGameEnded() {
    Show(fadeScreen, true);
    if (_myAnimator) _myAnimator->SetBool("MoveStars", true);
    const MatchState& state = MatchState::Current();
    Debug::Log(fmt::format("<color=green>END SCORE: P1: {} - P2: {} Time: {}</color>", state.footballScore1,
                           state.footballScore2, matchTim));
    switch (MatchSettings::Current().gameMode) {
        case Football:
        case SecretSoccer:
        case Tournament: Start(ShowChestDronesWithDelay(1)); break;
        case FootballMission:
            // Set before the routine starts, so that its wait passes at normal speed. The routine
            // itself restores the time scale only after the wait.
            Time::SetScale(1);
            Start(ShowChestDronesWithDelay(1));
            break;
        case FootballKoth: Invoke([this] { ShowKothEnding(); }, 1); break;
        default: break;
    }
}

// Compares the stars of the score before the run with those of the score now. Going from 1 to 3
// praises the player, logs stars 2 and 3 one by one and hands the HUD a gain of 2. Without a gain,
// the event names the star count the player is stuck on.
void FootballModeUI::ShowKothEnding() {
    Time::SetScale(1);
    GameManager* game = GameManager::Instance();
    const DailyKothChallenge* challenge = game ? game->KothChallenge() : nullptr;
    if (!challenge) {
        Log::Warning("a king-of-the-hill run ended with no challenge of the day");
        return;
    }
    const int old = challenge->GetStars(game->oldKothScore);
    const int now = challenge->GetStars(game->PlayerData().currentKothScore);
    const std::string id = std::to_string(challenge->id);
    if (old < now) {
        CreateBobbleHead(true, true, false);
        for (int star = old + 1; star <= now && star <= 3; ++star)
            AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::KothResult,
                                             {{fmt::format("Gained Star {}", star), id}});
    } else {
        CreateBobbleHead(false, true, false);
        // A player who already had all three stars had none left to fail on, so nothing is logged.
        if (old >= 0 && old <= 2)
            AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::KothResult,
                                             {{fmt::format("Failed On Star {}", old), id}});
    }
    if (GameUI* hud = GameUI::Find()) hud->ShowKothStars(now, old < now ? now - old : 0);
}

namespace {

// A challenge's value as its player reads it: seconds and metres from hundredths, counts as they are.
std::string KothValue(const DailyKothChallenge& challenge, int value, const char* format) {
    // A time of 1234 reads "12.34 s" with "{:.2f}", and 1250 reads "12.5 s" with "{}".
    // `fmt::runtime` is needed because the format arrives as a parameter and cannot be checked at
    // compile time.
    if (challenge.ScoreIsTime()) return fmt::format(fmt::runtime(format), value / 100.0) + " s";
    if (challenge.ScoreIsLength()) return fmt::format(fmt::runtime(format), value / 100.0) + " m";
    return std::to_string(value);
}

}  // namespace

// Builds the mascot that comments on a challenge, using the figure the game manager supplies. It
// needs both that figure and a challenge of the day, or nothing is shown. The figure is kept in
// `_BobbleHead`, so that `HideBobbleHead` and the next `GameStarted` can reach it.
void FootballModeUI::CreateBobbleHead(bool success, bool koth, bool worldRecord) {
    (void)koth;
    (void)worldRecord;  // only the challenge's ending speaks, never of a world record
    GameManager* game = GameManager::Instance();
    const DailyKothChallenge* challenge = game ? game->KothChallenge() : nullptr;
    SceneObject* figure = game ? game->CreateBobbleHead() : nullptr;
    if (!figure || !challenge) return;
    figure->SetActive(true);
    figure->SetParent(&Owner(), false);
    figure->SetLocalScale({1, 1, 1});
    // Behind the panel's other children, but over the dim of the match's end, so that it speaks in full colour.
    figure->SetSiblingIndex(0);
    if (SceneObject* fade = fadeScreen.Get(); fade && fade->Parent() == &Owner())
        figure->SetSiblingIndex(fade->SiblingIndex() + 1);
    _BobbleHead = Ref<SceneObject>(*figure);
    auto* mascot = figure->Get<MascotFigure>();
    if (!mascot) return;
    if (const BaseScene* scene = _sceneScript.Get())
        if (const Arena* arena = scene->MapScript()) mascot->SetClothes(arena->theme);
    const Vec2 screen = Canvas::ScreenSize();
    mascot->SetBubble(GameManager::IsTabletResolution(static_cast<int>(screen.x), static_cast<int>(screen.y))
                          ? MascotFigure::RewardIpad
                          : MascotFigure::Reward);
    const int score = game->PlayerData().currentKothScore;
    const int stars = challenge->GetStars(score);
    // The threshold of the first star not yet earned: with one star it is `star2`. With three
    // stars the value is not used, since the texts below then speak of the top score.
    const int next = stars == 0 ? challenge->star1 : stars == 1 ? challenge->star2 : challenge->star3;
    if (stars >= 3)
        mascot->SetMissionTexts(success ? "great_job" : "top_score", {}, "", {},
                                success ? "" : KothValue(*challenge, score, "{:.2f}"));
    else
        mascot->SetMissionTexts(success ? "great_job" : "almost", {}, "next_star", {},
                                ": " + KothValue(*challenge, next, "{}"));
    figure->SetLocalPosition({0, 0, 0});
    mascot->SetState(1);
    mascot->HideBubble();
}

// Picks the amount to offer: the basic one unless player 1 beat the computer, a higher tier for
// that win, and the mega reward when enough hours have passed since the last. This is more than a
// query, as the mega branch stamps the profile and saves the game, so it should be called once for
// each ending.
FootballModeUI::Offer FootballModeUI::ChooseOffer() {
    Offer offer{OfferCoins, false};
    if (!BeatTheComputer()) return offer;
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    if (!game || !profile) return {OfferCoinsWon, false};
    if (profile->gamePhase == FirstTimeFlowMegaPhase && !game->isOnline) LogFirstTimeFlow("Offline");
    const DateTicks now = game->GetServerTime();
    // Converted to floating point before dividing, so parts of an hour count: 90 minutes give 1.5.
    const double hours = static_cast<double>(now - profile->firstWinOfTheDayClaimed.ticks) /
                         static_cast<double>(DateTime::TicksPerSecond) / 3600;
    Debug::Log(fmt::format("Time between mega rewards: {}", hours));
    // The mega reward needs the server's clock: offline, or with a server time of zero, the player
    // gets the ordinary offer for a win and the stamp stays as it was.
    if (game->isOnline && now != 0 && hours > MegaRewardHours) {
        profile->firstWinOfTheDayClaimed = {now, DateTime::Kind::Utc};
        // Stamped and saved before the dialog shows: leaving the game now must not earn a second mega reward.
        game->SaveGame();
        Debug::Log("Time between mega rewards After update : 0");
        return {MegaCoins, true};
    }
    return {OfferCoinsWon, false};
}

// Leads from the end of a match to the offer or the end menu. Secret soccer and tournaments go to
// their own menu at once, before the coin meter and the wait.
Routine FootballModeUI::ShowChestDronesWithDelay(float delay) {
    const GameMode mode = MatchSettings::Current().gameMode;
    if (mode == SecretSoccer || mode == Tournament) {
        HideStars();
        CallMatchHud("ShowSecretSoccerEndMenu");
        co_return;
    }
    // The match's result has paid its coins already; the meter counts them in.
    if (const MatchResult* result = MatchResults::Last(); result && result->coins > 0)
        if (GameManager* game = GameManager::Instance()) game->PlayCoinMeter(result->coins);
    co_await Seconds(delay);
    Time::SetScale(1);
    AdsHelper* ads = AdsHelper::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    // With no ad ready, no profile, or a player still in an early phase, there is nothing to offer
    // and the end menu opens directly. `ChooseOffer` is called only past this point, as it may use
    // up the mega reward.
    if (!ads || !ads->IsAdReady() || !profile || profile->gamePhase <= OfferPhase) {
        HideStars();
        CallMatchHud("hideRewardDronesAndShowEndGameMenu");
        _endMenuShown = true;
        co_return;
    }
    ShowOffer(ChooseOffer());
}

// Shows the offer and leads either answer to the end menu. The callbacks hold copies of all they
// need, because they run after this method has returned, when the panel may be gone.
void FootballModeUI::ShowOffer(Offer offer) {
    const bool versusComputer = MatchSettings::Current().p2AIOn;
    const std::string source =
        std::string(offer.mega ? "Mega reward " : "Big reward ") + (versusComputer ? "1p" : "2p");
    // Read before the dialog opens, so that the logged answer refers to the phase in which the
    // offer was made, even if the phase has moved on by then.
    const bool firstTimeFlow = GameManager::Profile() && GameManager::Profile()->gamePhase == FirstTimeFlowMegaPhase;
    const int game = _gameNumber;
    Ref<FootballModeUI> self(this);
    // What belongs to this panel's game is skipped once the panel is gone or a new game has started; the coins are
    // paid regardless.
    auto stillThisGame = [self, game] { return self && self->_gameNumber == game; };
    // Both answers end here. `_endMenuShown` keeps the menu from being called a second time within
    // one game, and `GameStarted` clears it.
    auto toEndMenu = [self, stillThisGame] {
        if (!stillThisGame()) return;
        self->HideStars();
        if (!self->_endMenuShown) CallMatchHud("hideRewardDronesAndShowEndGameMenu");
        self->_endMenuShown = true;
    };
    auto onYes = [offer, source, firstTimeFlow, toEndMenu] {
        if (AdsHelper* ads = AdsHelper::Instance())
            ads->ShowRewardedAd("coins", AdRewardType::Coins, source, offer.amount);
        if (offer.mega && firstTimeFlow) LogFirstTimeFlow("Watched");
        toEndMenu();
    };
    auto onNo = [offer, firstTimeFlow, toEndMenu] {
        if (offer.mega && firstTimeFlow) LogFirstTimeFlow("Ignored");
        toEndMenu();
    };
    // The cast gives both branches the common base type, since the conditional operator cannot
    // join pointers to two unrelated dialog classes.
    MatchEndOfferDialog* dialog =
        offer.mega ? static_cast<MatchEndOfferDialog*>(DialogManager::GetDialog<MegaMatchEndDialog>())
                   : DialogManager::GetDialog<BasicMatchEndDialog>();
    if (!dialog) {
        Log::Fault(offer.mega ? "no dialog template carries a MegaMatchEndDialog"
                              : "no dialog template carries a BasicMatchEndDialog");
        // A missing dialog counts as a refusal, so the player still reaches the end menu and is
        // not left on the dimmed screen.
        onNo();
        return;
    }
    dialog->Show(std::to_string(offer.amount), onYes, onNo);
}

// The time scale and the stars are dealt with even if there is no drone handler; only the league
// item is then left out.
Routine FootballModeUI::ShowLeagueStausWithDelay(float delay) {
    co_await Seconds(delay);
    Time::SetScale(1);
    if (auto* drones = World::FindObjectOfType<DroneMenuHandler>()) drones->EnterMenuItem(DroneType::LeagueStatus, 0);
    HideStars();
}

// All items are hidden before the casino one enters, or it would be hidden along with them. Its
// hide direction is set first, so that it is in place when the item enters.
void FootballModeUI::hideRewardDronesAndShowEndGameMenu() {
    auto* drones = World::FindObjectOfType<DroneMenuHandler>();
    if (!drones) return;
    drones->HideAllMenuItems();
    drones->SetLayoutIndex(0);
    if (SceneObject* casino = drones->GetDroneObject(DroneType::Casino))
        if (auto* item = casino->Get<DroneMenuItem>()) {
            item->hideDirection = DroneMenuItem::Direction::Right;
            drones->EnterMenuItem(*item, 0);
        }
}

// Makes the same swap to the casino item as the end of a game does, but leaves the layout index
// alone and enters the item with 1 instead of 0.
void FootballModeUI::OnIAP() {
    auto* drones = World::FindObjectOfType<DroneMenuHandler>();
    if (!drones) return;
    drones->HideAllMenuItems();
    if (SceneObject* casino = drones->GetDroneObject(DroneType::Casino))
        if (auto* item = casino->Get<DroneMenuItem>()) {
            item->hideDirection = DroneMenuItem::Direction::Right;
            drones->EnterMenuItem(*item, 1);
        }
}

// Only switches the figure off or on, so passing false brings the same one back. Without a figure
// the call does nothing.
void FootballModeUI::HideBobbleHead(bool hide) {
    if (_BobbleHead) _BobbleHead->SetActive(!hide);
}

}  // namespace kelto
