// The special-rules offer of the overlay: the rule drawn, its dialog, and the match set up under it once the video
// has been watched.
#include "core/game/game_manager.h"
#include "core/game_mode.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"
#include "match/car/charged_car.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "match/ui/kelto_hud_script.h"
#include "match/ui/special_rules_dialogs.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace kelto {

namespace {

using enum GameMode;
constexpr int SpecialMatchLength = 5;
constexpr float CrazyBig = 1.2f, CrazySmall = 0.8f;
constexpr float HyperJumpChargeBonus = 50;  // per second
constexpr float HyperShootPowerBonus = 1;   // per frame: full at once

std::string ModeName(GameMode mode) {
    return std::string(EnumName(mode));
}

void LogRule(const std::string& gameType, SpecialRules rule, const char* value) {
    AnalyticsManager::LogEvent("SpecialRules" + gameType, {{std::string(EnumName(rule)), std::string(value)}});
}

// Sets the length of a match played under a special rule. A positive override on the game manager
// wins; with an override of zero or less, or no game manager at all, the length is 5.
void SetSpecialMatchLength() {
    const GameManager* game = GameManager::Instance();
    MatchState::Current().matchLength =
        game && game->overrideMatchLength > 0 ? game->overrideMatchLength : SpecialMatchLength;
}

}  // namespace

// The draw is passed in, so the result depends on the arguments alone. The test for 6 has to come
// first, because the later branches set no upper bound and would turn a 6 into two a side. In
// SecretSoccer a draw of 2 gives hyper mode and a draw of 3 two a side.
SpecialRules GameUI::DrawRule(GameMode gameMode, int draw) {
    // Seven entries: super soccer offers hyper mode and two a side three times each, the others two a side six
    // times; crazy mode once in both.
    if (draw >= 6) return SpecialRules::CrazyMode;
    if (gameMode == SecretSoccer) return draw < 3 ? SpecialRules::HyperMode : SpecialRules::TwoVSTwo;
    return SpecialRules::TwoVSTwo;
}

// The counter goes back to zero as soon as the offer is made, whatever the player answers.
void GameUI::ShowSpecialOfferSplash() {
    if (GameManager* game = GameManager::Instance()) game->normalMatchCounter = 0;
    ShowSpecialRulesPopup();
}

// Draws a rule, picks its dialog and wires up the three ways out: accepting leads to StartAd,
// declining to StartNormalMatch, and no answer to OfferTimedOut. The rule itself is not applied
// here; it travels inside the callbacks until SetUpRule gets it.
void GameUI::ShowSpecialRulesPopup() {
    const std::string gameType = ModeName(Mode());
    const SpecialRules rule = DrawRule(Mode(), Random::Range(0, 7));
    SpecialRulesDialog* dialog = nullptr;
    // Two names for one rule: the message goes to the dialog, the key to the ad request. For hyper
    // mode they are "hyper" and "hyper_mode", so one can't stand in for the other.
    std::string message, key;
    switch (rule) {
        case SpecialRules::HyperMode:
            dialog = DialogManager::GetDialog<SpecialRulesHyperDialog>();
            message = "hyper";
            key = "hyper_mode";
            break;
        case SpecialRules::CrazyMode:
            dialog = DialogManager::GetDialog<SpecialRulesCrazyDialog>();
            message = "crazy";
            key = "crazy_mode";
            break;
        // Of the rules DrawRule returns, two a side is the one left for this branch.
        default:
            dialog = DialogManager::GetDialog<SpecialRules2vs2Dialog>();
            message = "2vs2";
            key = "2vs2";
            break;
    }
    ShowPanel(specialOfferSplash, true);
    // Without a dialog no callback would ever answer the offer, so the match goes on as a normal
    // one.
    if (!dialog) {
        Log::Fault(fmt::format("GameUI: no dialog template offers the special rule {}", EnumName(rule)));
        StartNormalMatch();
        return;
    }
    // The callbacks can run after the overlay is gone, so they hold this reference and test it
    // before use.
    Ref<GameUI> self(*this);
    dialog->Show(
        message,
        [self, rule, key, gameType] {
            // The video's answer comes late: the match it was for may be over or gone by then.
            if (!self || MatchState::Current().gameEnded) return;
            // The setup is parked here before StartAd is called, because StartAd's success
            // callback takes an empty delegate to mean a normal match.
            self->specialMatchSetupDel = [self, rule] {
                if (self) self->SetUpRule(rule);
            };
            self->StartAd(key);
            // Records that the offer was accepted; whether the video is then watched to the end
            // does not change this entry.
            LogRule(gameType, rule, "start");
        },
        [self, rule, gameType] {
            LogRule(gameType, rule, "skip");
            if (self) self->StartNormalMatch();
        });
    // A timeout is logged as "skip", just like a refusal, but it does not start the match by
    // itself.
    dialog->SetOnTimeOut([self, rule, gameType] {
        LogRule(gameType, rule, "skip");
        if (self) self->OfferTimedOut();
    });
}

// Requests the rewarded video and sorts its outcomes: setUp runs the parked rule, normal falls
// back to a match without one. With no ads helper there is nothing to wait for, so the normal
// match starts at once.
void GameUI::StartAd(const std::string& specialRule) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) {
        StartNormalMatch();
        return;
    }
    Ref<GameUI> self(*this);
    auto setUp = [self] {
        // A match that ended or was left meanwhile gets no rule.
        if (!self || MatchState::Current().gameEnded) return;
        if (!self->specialMatchSetupDel) {
            self->StartNormalMatch();
            return;
        }
        // The delegate is moved out and the member cleared before the call, so a parked setup runs
        // once. The explicit reset matters, since moving from a function object does not promise
        // to leave it empty.
        const auto setup = std::move(self->specialMatchSetupDel);
        self->specialMatchSetupDel = nullptr;
        setup();
    };
    auto normal = [self] {
        if (self && !MatchState::Current().gameEnded) self->StartNormalMatch();
    };
    ads->ShowRewardedAd(specialRule, AdRewardType::SpecialRules, ModeName(Mode()), 0, setUp, normal, "", normal);
}

void GameUI::OfferTimedOut() {
    // No answer in time: a normal match, which starts when the player says so on the help splash.
    MatchSettings::Current().rules = SpecialRules::None;
    ShowPanel(specialOfferSplash, false);
    if (PlayerDataObject* profile = GameManager::Profile()) profile->twovstwocounter = 0;
    if (GameManager* game = GameManager::Instance()) game->normalMatchCounter = 0;
    ShowTutorialSplash();
}

// The common way back to a match without a rule: after a refusal, a missing dialog or ads helper,
// or a video that brought no reward. It calls the help splash's click handler itself, so the
// player is not asked to confirm as after a timeout.
void GameUI::StartNormalMatch() {
    MatchSettings::Current().rules = SpecialRules::None;
    SetStandardMatchLength();
    OnTutorialButtonClick();
    if (PlayerDataObject* profile = GameManager::Profile()) profile->twovstwocounter = 0;
    if (GameManager* game = GameManager::Instance()) game->normalMatchCounter = 0;
    CallFootballPanel("SetCorrectStarAmount");
}

void GameUI::StartSpecialRound() {
    if (BaseScene* scene = SceneScript()) scene->CreateCarDoubles();
}

// Undoes only what the pause shows on screen. The time scale is left alone, so the stop made in
// SetUpRule outlasts this call.
void GameUI::ClosePause() {
    ShowPanel(_activeControlPanel, true);
    ShowPanel(panelPauseMenu, false);
    _pauseMenuVisible = false;
    if (_hudUiScript) _hudUiScript->HidePauseText();
}

// Applies the accepted rule and leaves the match standing still behind the help splash. The rule
// is stored first, so whatever reads the settings during the later steps sees the new one.
void GameUI::SetUpRule(SpecialRules rule) {
    MatchSettings::Current().rules = rule;
    SetSpecialMatchLength();
    if (rule == SpecialRules::TwoVSTwo) StartSpecialRound();
    SetHelpText();
    if (BaseScene* scene = SceneScript()) scene->Pause();
    Time::SetScale(0);
    if (rule == SpecialRules::TwoVSTwo)
        if (PlayerDataObject* profile = GameManager::Profile()) profile->twovstwocounter = 0;
    ShowPanel(tutorialSplash, true);
    ShowPanel(_activeControlPanel, true);
    if (rule == SpecialRules::TwoVSTwo)
        if (GameManager* game = GameManager::Instance()) game->normalMatchCounter = 0;
    // Hyper mode's bonuses belong to the super-soccer cars; a match without them keeps its cars as they are.
    if (rule == SpecialRules::HyperMode)
        if (BaseScene* scene = SceneScript())
            for (const Ref<SceneObject>& car : scene->Cars())
                if (car)
                    if (auto* super = car->Get<ChargedCar>()) ApplyHyperBonuses(*super);
    if (rule == SpecialRules::CrazyMode) {
        // Two separate draws, so the doubling step can run not at all, once or twice in a crazy
        // match. It comes before the loop below, which goes over the scene's car list as it stands
        // afterwards.
        if (Random::Range(0, 2) == 1) StartSpecialRound();
        if (Random::Range(0, 20) == 1) StartSpecialRound();
        if (BaseScene* scene = SceneScript()) {
            // In the other modes crazy mode changes only the size of the cars.
            const bool bonuses = Mode() == SecretSoccer || Mode() == Tournament;
            for (const Ref<SceneObject>& car : scene->Cars())
                if (car)
                    if (auto* behavior = car->Get<CarBehavior>()) ApplyCrazyDraws(*behavior, bonuses);
        }
    }
    CallFootballPanel("SetCorrectStarAmount");
    ClosePause();
}

void GameUI::ApplyHyperBonuses(ChargedCar& car) {
    car.SetJumpChargeBonus(HyperJumpChargeBonus);
    car.SetShootPowerBonus(HyperShootPowerBonus);
}

// Called once per car, so each car gets draws of its own and two cars in one match can differ.
void GameUI::ApplyCrazyDraws(CarBehavior& car, bool bonuses) {
    if (bonuses) {
        // The super-soccer car's bonuses: a chance of a faster jump refill, and one of a shot that charges itself.
        auto* super = dynamic_cast<ChargedCar*>(&car);
        // The jump bonus is added to the one the car has: 10 with a draw of 30 makes 40. The shot
        // bonus below replaces the old value instead.
        if (Random::Range(0, 2) == 1 && super)
            super->SetJumpChargeBonus(super->JumpChargeBonus() + static_cast<float>(Random::Range(0, 50)));
        if (Random::Range(0, 2) == 1 && super) super->SetShootPowerBonus(Random::Range(0.f, 1.f));
    }
    SceneObject& object = car.Owner();
    // The second draw overwrites the first instead of multiplying with it: a car that hits both
    // ends at 0.8, not 0.96. Depth stays at 1 either way.
    if (Random::Range(0, 2) == 1) object.SetLocalScale({CrazyBig, CrazyBig, 1});
    if (Random::Range(0, 3) == 1) object.SetLocalScale({CrazySmall, CrazySmall, 1});
}

}  // namespace kelto
