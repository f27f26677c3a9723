/*
 * Runs the tournament screen: it settles the last match, shows the round as a row of slots,
 * previews both sides and starts the next match. The profile's pending result links two visits:
 * StartRound writes it before the game scene loads, and HandleLastMatchResult reads and pays it
 * when the screen is created again. Counters are held during the payout and let go when the points
 * popup closes, which also starts the slot row's animation. The row keeps its own copy of the
 * streak, so it can show the old round until then.
 */
#include "tournament/seasons/league_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_preview.h"
#include "core/data/nb_database.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "economy/boosters/booster_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "progression/leaderboards/tournament_leaderboard_ai_opponents.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "tournament/bracket/tournament_controller.h"
#include "tournament/bracket/tournament_dialogs.h"
#include "tournament/prizes/tournament_prize_manager.h"
#include "tournament/seasons/tournament_data.h"
#include "tournament/seasons/tournament_rank_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(WinStreakUIManager);
KELTO_COMPONENT(LeagueManager);

namespace {
using Variable = DatabaseVariables::VariableString;

// The pairs carry localization keys with their amounts, and the callers choose amounts that add up
// to the prize points paid; rank points are passed apart.
void ShowPoints(const std::vector<std::pair<std::string, int>>& keyed, int rankPoints) {
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& [key, amount] : keyed) rows.emplace_back(LocalizationManager::Text(key), amount);
    if (auto* dialog = DialogManager::GetDialog<TournamentPointsGainedDialog>())
        dialog->Show(LocalizationManager::Text("star_points_gained"), rows, rankPoints);
}
}  // namespace

void WinStreakUIManager::Describe(Type<WinStreakUIManager>& type) {
    type.Field("StreakTemplate", &WinStreakUIManager::StreakTemplate, Required)
        .Field("StreakEmptyTemplate", &WinStreakUIManager::StreakEmptyTemplate, Required)
        .Field("StreakFinalTemplate", &WinStreakUIManager::StreakFinalTemplate, Required)
        .Field("StreakFinalEmptyTemplate", &WinStreakUIManager::StreakFinalEmptyTemplate, Required)
        .Field("StreakContainer", &WinStreakUIManager::StreakContainer, Required)
        .Field("slotWidth", &WinStreakUIManager::slotWidth)
        .Field("slotHeight", &WinStreakUIManager::slotHeight);
}

void WinStreakUIManager::PlaceSlot(int place, int max, bool gained) {
    RectTransform* container = StreakContainer.Get();
    if (!container) return;
    SceneObject& row = container->Owner();
    const bool final = place + 1 == max;
    const Template* from = final ? (gained ? StreakFinalTemplate : StreakFinalEmptyTemplate)
                                 : (gained ? StreakTemplate : StreakEmptyTemplate);
    // The template is checked before the old slot is destroyed, so a missing one leaves the row as
    // it was.
    if (!from) return;
    if (place < row.ChildCount()) SceneObject::Destroy(*row.Child(place));
    SceneObject& slot = Assets::Instantiate(*from, {}, &row);
    // The name is the slot's state: SlotGained reads it back, so both places have to use the same
    // word.
    slot.SetName(gained ? "Gained" : "Empty");
    slot.SetSiblingIndex(place);
    slot.SetLocalScale({1, 1, 1});
    slot.SetLocalPosition({static_cast<float>(place * slotWidth), 0, 0});
}

bool WinStreakUIManager::SlotGained(int place) const {
    const RectTransform* container = StreakContainer.Get();
    if (!container || place < 0 || place >= container->Owner().ChildCount()) return false;
    return container->Owner().Child(place)->Name() == "Gained";
}

// Draws the row at once, without animation. The current round counts as gained: round 3 of 5 gives
// three gained slots, then an empty one and the empty final one.
void WinStreakUIManager::Initialize(int current, int max) {
    currentStreak = current;
    maxStreaks = max;
    if (RectTransform* container = StreakContainer.Get())
        container->sizeDelta = {static_cast<float>(max * slotWidth), static_cast<float>(slotHeight)};
    for (int p = 0; p < max; ++p) PlaceSlot(p, max, p < current);
    isInit = true;
}

void WinStreakUIManager::UpdateUI(int current, int max, bool won) {
    Start(UpdateRoutine(current, max, won));
}

Routine WinStreakUIManager::UpdateRoutine(int current, int max, bool won) {
    // A streak of 0 also marks a rebuild in progress, from the end of the clearing to the end of
    // AnimatedRebuild, so an update in that time is ignored.
    if (!isInit || currentStreak <= 0) co_return;
    // A plain step forward, say from 2 to 3, replaces only the slot at index 2, so this path
    // expects the round to grow by one. A won tournament, a lost one or an unchanged round takes
    // the longer path below.
    if (!won && currentStreak < current) {
        currentStreak = current;
        maxStreaks = max;
        PlaceSlot(current - 1, max, true);
        co_return;
    }
    // ClearStreak works from the members, so the new maximum goes in first and the streak is
    // zeroed only afterwards.
    maxStreaks = max;
    co_await Start(ClearStreak());
    currentStreak = 0;
    co_await Seconds(0.25f);
    const PlayerDataObject* profile = GameManager::Profile();
    // The round is read from the profile again, as it may have changed during the waits; without a
    // profile the row is rebuilt with one gained slot.
    co_await Start(AnimatedRebuild(profile ? profile->tournamentRound : 1, max));
}

Routine WinStreakUIManager::ClearStreak() {
    for (int p = maxStreaks - 1; p >= 0; --p) {
        PlaceSlot(p, maxStreaks, false);
        // Only slots up to the streak get a pause: with 2 of 5, indices 4 and 3 change at once,
        // then 2, 1 and 0 follow a tenth of a second apart.
        if (p <= currentStreak) co_await Seconds(0.1f);
    }
}

Routine WinStreakUIManager::AnimatedRebuild(int current, int max) {
    for (int p = 0; p < max; ++p) PlaceSlot(p, max, false);
    for (int p = 0; p < current; ++p) {
        PlaceSlot(p, max, true);
        co_await Seconds(0.2f);
    }
    currentStreak = current;
}

void LeagueManager::Describe(Type<LeagueManager>& type) {
    type.Field("streakUiManager", &LeagueManager::streakUiManager)
        .Field("p1PreviewWindow", &LeagueManager::p1PreviewWindow)
        .Field("p2PreviewWindow", &LeagueManager::p2PreviewWindow)
        .Operation("OnClickPlay", &LeagueManager::OnClickPlay);
}

int LeagueManager::MaxRounds() {
    const NBDatabase* database = NBDatabase::Instance();
    const TournamentData* data = database ? database->TournamentData() : nullptr;
    // Five rounds stand in when the database or its tournament data isn't there.
    return data ? data->MaxRounds() : 5;
}

void LeagueManager::DrawOpponent(bool tell) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const NBDatabase* database = NBDatabase::Instance();
    const TournamentLeaderboardAIOpponents* rivals = database ? database->AILeaderboardData() : nullptr;
    // Without rival data the name becomes empty, which makes the next OnCreate draw again.
    game->SetString(Variable::OpponentName, rivals ? rivals->GetRandomAIOpponentName() : std::string());
    const SkinManager* skins = SkinManager::Instance();
    game->SetString(Variable::OpponentSkin, skins ? skins->GetRandomSkin(CarID::formula) : std::string("Red"));
    if (tell) NBKeltoEventManager::AddGenericEvent(std::string("OpponentNameChanged"));
}

void LeagueManager::OnCreate() {
    GameManager* game = GameManager::Instance();
    const PlayerDataObject* profile = GameManager::Profile();
    if (!game || !profile) return;
    const auto name = game->GetString(Variable::OpponentName);
    if (!name || name->empty()) DrawOpponent(true);
    tournamentWon = false;
    // The row gets the round as it was before the result is handled; after HandleLastMatchResult
    // it would already show the new round and have no step left to animate.
    if (WinStreakUIManager* bar = streakUiManager.Get()) bar->Initialize(profile->tournamentRound, MaxRounds());
    HandleLastMatchResult();
    ShowPlayerPreview();
    ShowOpponentPreview();
}

void LeagueManager::ShowPlayerPreview() {
    SkinPreview* preview = p1PreviewWindow.Get();
    SkinManager* skins = SkinManager::Instance();
    if (!preview || !skins) return;
    const KeltoCustomOutfit outfit = skins->GetCustomOufit(CarID::formula, true);
    auto set = [&outfit](SkinGroups group) {
        // A missing map, a group without an entry and a null id all end as an empty string.
        const String* found = outfit.SkinsetGroupToSkinsetID ? outfit.SkinsetGroupToSkinsetID->Find(group) : nullptr;
        return found && *found ? **found : std::string();
    };
    preview->CreateIcon(CarID::formula, true, set(SkinGroups::Helmet), set(SkinGroups::Car), set(SkinGroups::Effects),
                        PlayerPreviewX);
}

void LeagueManager::ShowOpponentPreview() {
    SkinPreview* preview = p2PreviewWindow.Get();
    GameManager* game = GameManager::Instance();
    if (!preview || !game) return;
    const std::string skin = game->GetString(Variable::OpponentSkin).value_or("Red");
    preview->CreateIcon(CarID::formula, false, skin, skin, skin, OpponentPreviewX);
}

bool LeagueManager::HandleLastMatchResult() {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    if (!game || !profile) return false;
    TournamentPrizeManager* prizes = TournamentPrizeManager::Instance();
    TournamentRankManager* ranks = TournamentRankManager::Instance();
    const int r = profile->tournamentRound;
    const int max = MaxRounds();
    // The old values have to be stored before anything is paid: TournamentPrizeBarUINew starts
    // from oldPrizeAmount, so a later write would hide the gain.
    game->SetInt("oldPrizeAmount", prizes ? prizes->GetPrizePoints() : 0);
    game->SetInt("oldTournamentRound", r);
    // Paying points raises an event that could move the prize bars, so the hold comes first.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::HoldCounters);
    const int pending = profile->pendingTournamentMatchResult;
    if (pending == static_cast<int>(TournamentMatchResult::None)) {
        // With no result there is no points popup whose closing would release the counters, so
        // they resume here.
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::ResumeCounters);
        return false;
    }
    if (pending == static_cast<int>(TournamentMatchResult::P1Won)) {
        if (ranks) ranks->UpdateWins(1);
        NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundWon, r);
        if (r < max) {
            if (ranks) ranks->UpdateRankPoints(20 * r);
            // Round 3 pays 60 rank points and 310 prize points, and the rows below read 10, 30 and
            // 270, the same 310.
            if (prizes) prizes->UpdatePoints(100 * r + 10);
            ShowPoints({{"base_points", 10}, {"round_bonus", 10 * r}, {"victory_bonus", 90 * r}}, 20 * r);
            NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundStarted, r);
            profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::None);
            profile->tournamentRound = r + 1;
        } else {
            if (ranks) {
                ranks->UpdateTrophies(1);
                ranks->UpdateRankPoints(200);
            }
            if (prizes) prizes->UpdatePoints(1000);
            if (auto* won = DialogManager::GetDialog<TournamentWonDialog>())
                won->Show(LocalizationManager::Text("tournament_won_1"), LocalizationManager::Text("tournament_won_2"));
            // The last row brings the sum to 1000 whatever the round: for round 5 the rows are 10,
            // 50, 450 and 490.
            ShowPoints({{"base_points", 10},
                        {"round_bonus", 10 * r},
                        {"victory_bonus", 90 * r},
                        {"tournament_cleared", 990 - 100 * r}},
                       200);
            NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::TournamentWon,
                                               ranks ? ranks->GetLifetimeTrophies() : 0);
            profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::None);
            // Kept for UpdateStreakLater, which runs after the popup closes, when the round is
            // already back at 1.
            tournamentWon = true;
            ResetStreak();
        }
        // The new opponent is drawn without an event; OpponentNameChanged follows when the points
        // popup closes.
        DrawOpponent(false);
    } else if (pending == static_cast<int>(TournamentMatchResult::P2Won)) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundLost, r);
        if (ranks) ranks->UpdateRankPoints(0);
        // A lost round 3 pays 10 + 30 = 40 prize points, and the tournament starts again from
        // round 1.
        if (prizes) prizes->UpdatePoints(10 * r + 10);
        ShowPoints({{"base_points", 10}, {"round_bonus", 10 * r}}, 0);
        ResetStreak();
        DrawOpponent(false);
    }
    // The pending result of a won or lost match is back to None by now, so the saved profile can't
    // pay that match twice.
    game->SaveGame();
    return true;
}

void LeagueManager::ResetStreak() {
    if (PlayerDataObject* profile = GameManager::Profile()) {
        profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::None);
        profile->tournamentRound = 1;
    }
}

void LeagueManager::OnEnable() {
    if (!_observing) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::PointPopupClosed);
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::TryToStartRound);
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::SkinCustomizationClosed);
        _observing = true;
    }
    // Enabling the screen arms the play button again after OnClickPlay has switched it off.
    listenToPlayButton = true;
}

void LeagueManager::OnDisable() {
    if (_observing) {
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::PointPopupClosed);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::TryToStartRound);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::SkinCustomizationClosed);
        _observing = false;
    }
    listenToPlayButton = false;
}

void LeagueManager::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoTournamentEvents::PointPopupClosed)) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::ResumeCounters);
        NBKeltoEventManager::AddGenericEvent(NBLeaderboardEvents::LeaderboardUpdated);
        NBKeltoEventManager::AddGenericEvent(std::string("OpponentNameChanged"));
        ShowOpponentPreview();
        Start(UpdateStreakLater());
    } else if (event.EventName == EnumName(NBKeltoTournamentEvents::TryToStartRound)) {
        OnClickPlay();
    } else if (event.EventName == EnumName(NBKeltoTournamentEvents::SkinCustomizationClosed)) {
        ShowPlayerPreview();
    }
}

Routine LeagueManager::UpdateStreakLater() {
    co_await Seconds(0.5f);
    const PlayerDataObject* profile = GameManager::Profile();
    if (WinStreakUIManager* bar = streakUiManager.Get(); bar && profile)
        bar->UpdateUI(profile->tournamentRound, MaxRounds(), tournamentWon);
    // Cleared after use, so a later popup isn't taken for a won tournament.
    tournamentWon = false;
}

void LeagueManager::OnClickPlay() {
    if (!listenToPlayButton) return;
    ResourceManager* resources = ResourceManager::Instance();
    // Energy is taken before the flag drops, so a player without enough can press again, while
    // presses after a paid one are ignored and cost nothing.
    if (!resources || !resources->TryToUseEnergy(BoosterManager::GetTournamentEnergyCost())) return;
    listenToPlayButton = false;
    StartRound();
}

void LeagueManager::StartRound() {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    if (!game || !profile) return;
    TournamentController::SetUpRoundMatch(profile->tournamentRound,
                                          game->GetString(Variable::OpponentSkin).value_or("Red"));
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::StartSuperSoccerTournament1P,
                                     {{"level", std::to_string(game->matchSettings.level)}});
    // The match is booked as lost before it starts, so one that ends without storing another
    // result counts as a defeat on the next visit. This has to be written before the scene
    // changes.
    profile->pendingTournamentMatchResult = static_cast<int>(TournamentMatchResult::P2Won);
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Game");
}

}  // namespace kelto
