#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class Text;

/// The testing menu's page of the league, season and onboarding state and of the game's date: its counters compose
/// the date that a debug build's clock stands in for the real one once all three have left 1 January 2017.
class MissionTestingMenu : public Component {
public:
    static void Describe(Type<MissionTestingMenu>& type);

    /// Every command of the page, by its code; codes without a command do nothing.
    void OnClick(int code);
    /// Writes the labels and the composed date, as each frame does while the page shows.
    void Refresh();

private:
    void OnStart() override;
    void OnFrame() override;
    void Bind(const Ref<SceneObject>& button, int code);
    /// The counters' date at midnight into the game manager; a day the month lacks (31 February) keeps the last
    /// date that was whole.
    void ComposeDate();

    Ref<SceneObject> AddStars, ResetStars, EndSeason, ResetSeasons, ResetLeagueSystemOnboarding, ResetRankSeen, Year,
        Month, Day, ClaimRewards, ChallengeAI, StarOnboardingButton, SuperstarOnboardingButton, ResetTime, CustomTime,
        UseNotifications;
    Ref<SceneObject> AllContainer;
    Ref<Text> YearText, MonthText, DayText, ShowOnBoarding, Stars, Rank, CurrentSeasonNumber, CurrentSeasonEnd,
        UnclaimedRewardText, AIDiff, StarOnboarding, SuperstarOnboarding;
};

}  // namespace kelto
