/*
 * Turns button presses into numbered commands on the player's profile and the game manager, and
 * shows the resulting state as text. OnStart gives most buttons a code, OnClick carries the
 * command out, and Refresh reads the state back every frame, so commands need not touch the
 * labels. The date works in two steps: commands change the year, month and day counters, and
 * ComposeDate turns these into the game's current time. Without a game manager that has a profile,
 * both commands and refreshing do nothing.
 */
#include "devtools/menus/mission_testing_menu.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(MissionTestingMenu);

void MissionTestingMenu::Describe(Type<MissionTestingMenu>& type) {
    type.Field("AddStars", &MissionTestingMenu::AddStars)
        .Field("ResetStars", &MissionTestingMenu::ResetStars)
        .Field("EndSeason", &MissionTestingMenu::EndSeason)
        .Field("ResetSeasons", &MissionTestingMenu::ResetSeasons)
        .Field("ResetLeagueSystemOnboarding", &MissionTestingMenu::ResetLeagueSystemOnboarding)
        .Field("ResetRankSeen", &MissionTestingMenu::ResetRankSeen)
        .Field("Year", &MissionTestingMenu::Year)
        .Field("Month", &MissionTestingMenu::Month)
        .Field("Day", &MissionTestingMenu::Day)
        .Field("ClaimRewards", &MissionTestingMenu::ClaimRewards)
        .Field("ChallengeAI", &MissionTestingMenu::ChallengeAI)
        .Field("StarOnboardingButton", &MissionTestingMenu::StarOnboardingButton)
        .Field("SuperstarOnboardingButton", &MissionTestingMenu::SuperstarOnboardingButton)
        .Field("ResetTime", &MissionTestingMenu::ResetTime)
        .Field("CustomTime", &MissionTestingMenu::CustomTime)
        .Field("UseNotifications", &MissionTestingMenu::UseNotifications)
        .Field("AllContainer", &MissionTestingMenu::AllContainer)
        .Field("YearText", &MissionTestingMenu::YearText)
        .Field("MonthText", &MissionTestingMenu::MonthText)
        .Field("DayText", &MissionTestingMenu::DayText)
        .Field("ShowOnBoarding", &MissionTestingMenu::ShowOnBoarding)
        .Field("Stars", &MissionTestingMenu::Stars)
        .Field("Rank", &MissionTestingMenu::Rank)
        .Field("CurrentSeasonNumber", &MissionTestingMenu::CurrentSeasonNumber)
        .Field("CurrentSeasonEnd", &MissionTestingMenu::CurrentSeasonEnd)
        .Field("UnclaimedRewardText", &MissionTestingMenu::UnclaimedRewardText)
        .Field("AIDiff", &MissionTestingMenu::AIDiff)
        .Field("StarOnboarding", &MissionTestingMenu::StarOnboarding)
        .Field("SuperstarOnboarding", &MissionTestingMenu::SuperstarOnboarding)
        .Operation("OnClick", &MissionTestingMenu::OnClick)
        .DebugTool();
}

namespace {

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Label fields are optional: one that is not assigned is skipped.
void Show(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Takes the button where Show takes the text itself, and looks for the text below it. A missing
// button or text is passed over.
void Label(const Ref<SceneObject>& button, const std::string& value) {
    if (!button) return;
    if (auto* text = button->GetInChildren<Text>(true)) text->SetText(value);
}

}  // namespace

void MissionTestingMenu::OnStart() {
    // Adding stars, ending a season and claiming rewards are the editor's to bind.
    for (int code : {1, 3, 4, 6, 7, 8, 9, 12, 13, 14, 16, 17}) {
        // Every code in the loop's list needs a case in the switch, because the pointer is
        // followed right after it without a test.
        const Ref<SceneObject>* button = nullptr;
        switch (code) {
            case 1: button = &ResetStars; break;
            case 3: button = &ResetSeasons; break;
            case 4: button = &ResetLeagueSystemOnboarding; break;
            case 6: button = &Year; break;
            case 7: button = &Month; break;
            case 8: button = &Day; break;
            case 9: button = &ResetTime; break;
            case 12: button = &ChallengeAI; break;
            case 13: button = &StarOnboardingButton; break;
            case 14: button = &SuperstarOnboardingButton; break;
            case 16: button = &UseNotifications; break;
            case 17: button = &CustomTime; break;
        }
        Bind(*button, code);
    }
}

void MissionTestingMenu::Bind(const Ref<SceneObject>& button, int code) {
    if (!button) return;
    // The code is captured by value, so each button keeps its own number after the loop in OnStart
    // has moved on.
    if (auto* control = button->Get<Button>()) control->onClick.Add(*this, [this, code] { OnClick(code); });
}

// Commands change the profile or the game manager in memory and call no save here. Codes 5, 11 and
// 15 are handled although OnStart does not bind them, so they have to come from a binding made
// elsewhere.
void MissionTestingMenu::OnClick(int code) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    PlayerDataObject& p = game->PlayerData();
    switch (code) {
        case 1: p.currentLeagueStars = 0; break;
        case 3:
            p.currentLeagueStars = 0;
            p.lastSeenStars = -1;
            // The season starts again at the league system's own start date, and the composed date
            // is written at once instead of waiting for the next Refresh.
            p.seasonStartDate = DateTime{game->LeagueSystemStartDate()};
            ComposeDate();
            break;
        case 4: p.showLeagueOnBoarding = true; break;
        case 5: p.lastSeenStars = -1; break;
        // This and the next three date commands change counters only; the game's current time
        // follows at the next Refresh.
        case 6: ++game->currentYear; break;
        case 7:
            // December wraps: 12 becomes 13, which turns into 1. The year is not carried.
            if (++game->currentMonth >= 13) game->currentMonth = 1;
            break;
        case 8:
            // The day runs from 1 to 31 whatever the month is, and ComposeDate deals with pairs
            // the calendar lacks.
            if (++game->currentDay >= 32) game->currentDay = 1;
            break;
        case 9:
            game->currentYear = 2017;
            game->currentMonth = 1;
            game->currentDay = 1;
            break;
        case 11: Owner().SetActive(false); break;
        case 12:
            // Cycles through 0 to 30: from 30 the step gives 31, which turns into 0.
            if (++p.AIDifficultyChallenges > 30) p.AIDifficultyChallenges = 0;
            break;
        case 13: p.showStarOnboarding = !p.showStarOnboarding; break;
        case 14: p.showSuperstarOnboarding = !p.showSuperstarOnboarding; break;
        case 15:
            if (AllContainer) AllContainer->SetActive(!AllContainer->ActiveSelf());
            break;
        case 16: p.pushNotificationPermissionAsked = !p.pushNotificationPermissionAsked; break;
        case 17: game->CustomTime = !game->CustomTime; break;
        default: break;
    }
}

void MissionTestingMenu::ComposeDate() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (auto ticks = TicksFromCalendar({game->currentYear, game->currentMonth, game->currentDay, 0, 0, 0}))
        game->currentTime = *ticks;
}

void MissionTestingMenu::OnFrame() {
    Refresh();
}

void MissionTestingMenu::Refresh() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    const PlayerDataObject& p = game->PlayerData();
    Show(ShowOnBoarding, TrueFalse(p.showLeagueOnBoarding));
    // The season length counts in days: a length of 7 puts the end 7 times TicksPerDay after the
    // start.
    Show(CurrentSeasonEnd, FormatDateTime(p.seasonStartDate.ticks + game->SeasonLength() * TicksPerDay));
    Show(YearText, std::to_string(game->currentYear));
    Show(MonthText, std::to_string(game->currentMonth));
    Show(DayText, std::to_string(game->currentDay));
    // Zero is shown as a reward, "0"; negative values mean there is none.
    Show(UnclaimedRewardText, p.unclaimedReward < 0 ? "No rewards" : std::to_string(p.unclaimedReward));
    // Runs on every refresh, clicked or not, so a different value put into currentTime from
    // elsewhere lasts only until the next one.
    ComposeDate();
    Show(AIDiff, std::to_string(p.AIDifficultyChallenges));
    Show(SuperstarOnboarding, TrueFalse(p.showSuperstarOnboarding));
    Show(StarOnboarding, TrueFalse(p.showStarOnboarding));
    Label(UseNotifications, "Push Notifications Asked (iOS): " + TrueFalse(p.pushNotificationPermissionAsked));
    Label(CustomTime, "Use Custom Time: " + TrueFalse(game->CustomTime));
}

}  // namespace kelto
