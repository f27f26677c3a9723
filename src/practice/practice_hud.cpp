/*
 * Draws the practice scene's score and charges from events raised elsewhere. A goal's event
 * advances a score, which lights a star; a car's charge events set how full an image is, as the
 * charge divided by the maximum in that car's data. The components hold no link to the goal or the
 * car, so they choose what to react to by the event they join and, for the score and the resource
 * bar, by the player it carries.
 */
#include "practice/practice_hud.h"

#include "ballgames/scene/star.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "practice/car.h"
#include "practice/goal.h"
#include "practice/super_soccer_car_data.h"

namespace kelto {

KELTO_ENUM(GameplayResourceType, JumpPower, PowerShotCharge);
KELTO_ENUM(CarResourceType, PowerShot, JumpEnergy);
KELTO_COMPONENT(ScoreController);
KELTO_COMPONENT(GameplayResourceBar);
KELTO_COMPONENT(CarResourceMeter);

void ScoreController::Describe(Type<ScoreController>& type) {
    type.Field("player", &ScoreController::_player)
        .Field("currentScore", &ScoreController::_currentScore)
        .Operation("ResetScore", &ScoreController::ResetScore);
}

void ScoreController::OnEnable() {
    // Removing first keeps a second enable from counting each goal twice.
    Goal::OnGoalEvent.Remove(*this);
    Goal::OnGoalEvent.Add(*this, [this](PlayerType player) { OnScoreEvent(player); });
}

void ScoreController::OnDisable() {
    Goal::OnGoalEvent.Remove(*this);
}

void ScoreController::OnStart() {
    _stars.clear();
    // The order in which the children are returned is the order in which the stars light up.
    for (Star* star : Owner().GetAllInChildren<Star>(true)) _stars.emplace_back(star);
    ResetScore();
}

void ScoreController::ResetScore() {
    for (const Ref<Star>& star : _stars)
        if (Star* s = star.Get()) s->EnableStar(false);
}

void ScoreController::OnScoreEvent(PlayerType player) {
    if (player != _player) return;
    SetScore(++_currentScore);
}

// Lights just the star of this score and relies on earlier goals having lit those before it. With
// three stars, score 1 lights index 0 and score 3 lights index 2; 0 or 4 changes nothing.
void ScoreController::SetScore(int currentScore) {
    if (currentScore < 1 || currentScore > static_cast<int>(_stars.size())) return;
    if (Star* star = _stars[currentScore - 1].Get()) star->EnableStar(true);
}

void GameplayResourceBar::Describe(Type<GameplayResourceBar>& type) {
    type.Field("player", &GameplayResourceBar::_player)
        .Field("gameplayResourceType", &GameplayResourceBar::_gameplayResourceType);
}

void GameplayResourceBar::OnEnable() {
    // Both events are cleared, whichever the resource type selects, so no subscription is left
    // from an earlier type.
    Car::OnJumpValueChanged.Remove(*this);
    Car::OnPowerShotChanged.Remove(*this);
    auto& event = _gameplayResourceType == GameplayResourceType::JumpPower ? Car::OnJumpValueChanged
                                                                           : Car::OnPowerShotChanged;
    event.Add(*this, [this](Car* sender, PlayerType player, float value) {
        OnGameplayResourceChange(sender, player, value);
    });
}

void GameplayResourceBar::OnDisable() {
    Car::OnJumpValueChanged.Remove(*this);
    Car::OnPowerShotChanged.Remove(*this);
}

void GameplayResourceBar::OnStart() {
    if (!_barImage) _barImage = Ref<UiImage>(Owner().Get<UiImage>());
}

void GameplayResourceBar::OnGameplayResourceChange(Car* sender, PlayerType playerType, float value) {
    // Looked up again here, so that a change arriving while no image is held can still find one.
    if (!_barImage) _barImage = Ref<UiImage>(Owner().Get<UiImage>());
    // The maximum comes from the sender's data, so without a car or its data the bar keeps its
    // last fill.
    if (playerType != _player || !sender || !sender->SuperSoccerCarData()) return;
    const SuperSoccerCarData& data = *sender->SuperSoccerCarData();
    const float maximum =
        _gameplayResourceType == GameplayResourceType::JumpPower ? data.MaxSuperJumpCharge() : data.MaxSuperShotCharge();
    // The check on the maximum avoids a division by zero. A charge of 30 out of 120 fills a
    // quarter; the share is not clamped here.
    if (UiImage* image = _barImage.Get(); image && maximum > 0) image->fillAmount = value / maximum;
}

void CarResourceMeter::Describe(Type<CarResourceMeter>& type) {
    type.Field("carResourceType", &CarResourceMeter::_carResourceType);
}

// The resource type picks the event for joining and for leaving alike, so it must not change
// between the two calls. Removing first makes a repeated call with true harmless.
void CarResourceMeter::SubscribeToCarResourceEvents(bool on) {
    auto& event = _carResourceType == CarResourceType::PowerShot ? Car::OnPowerShotChanged : Car::OnJumpValueChanged;
    event.Remove(*this);
    if (!on) return;
    if (_carResourceType == CarResourceType::PowerShot)
        event.Add(*this, [this](Car* car, PlayerType player, float value) { OnCarPowerShotValueChanged(car, player, value); });
    else
        event.Add(*this, [this](Car* car, PlayerType player, float value) { OnCarJumpValueChanged(car, player, value); });
}

// The player is not looked at, so a change from either side's car is shown. The image is fetched
// on each call, and a missing image, car or data leaves the fill as it was.
void CarResourceMeter::OnCarPowerShotValueChanged(Car* sender, PlayerType, float value) {
    auto* image = Owner().Get<UiImage>();
    if (!image || !sender || !sender->SuperSoccerCarData()) return;
    const float maximum = sender->SuperSoccerCarData()->MaxSuperShotCharge();
    if (maximum > 0) image->fillAmount = value / maximum;
}

void CarResourceMeter::OnCarJumpValueChanged(Car* sender, PlayerType, float value) {
    auto* image = Owner().Get<UiImage>();
    if (!image || !sender || !sender->SuperSoccerCarData()) return;
    // The same share as for the power shot, but measured against the jump maximum, which is a
    // separate value in the car's data.
    const float maximum = sender->SuperSoccerCarData()->MaxSuperJumpCharge();
    if (maximum > 0) image->fillAmount = value / maximum;
}

}  // namespace kelto
