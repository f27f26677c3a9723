/*
 * Plays a gain on a coin or ticket bar as a small state machine. PlayCoins sets the number back to
 * the old balance and starts the flight, StartUpdating begins the count after FlightSeconds, and
 * OnFrame closes the gap and returns to NotStarted. In that idle state the bar adopts any change
 * of the balance without a show, so the balance must already hold the gain when PlayCoins is
 * called.
 */
#include "economy/coins/coin_counter_animation.h"

#include <algorithm>
#include <cstdlib>

#include "core/game/game_manager.h"
#include "economy/coins/coin_animation.h"
#include "economy/coins/coin_bar.h"
#include "economy/coins/show_coin_update.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(CoinCounterAnimation);

namespace {
const Color PopColor{1, 0.9490196f, 0.7176471f, 1};
}

void CoinCounterAnimation::Describe(Type<CoinCounterAnimation>& type) {
    type.Field("plusCoinsText", &CoinCounterAnimation::plusCoinsText)
        .Field("flyingCoins", &CoinCounterAnimation::_flyingCoins)
        .Field("coinImage", &CoinCounterAnimation::coinImage)
        .Field("useTickets", &CoinCounterAnimation::useTickets)
        .Field("bg", &CoinCounterAnimation::bg)
        .Field("IAPButton", &CoinCounterAnimation::IAPButton)
        .Field("baseWidth", &CoinCounterAnimation::baseWidth)
        .Field("coinAmountMultiplier", &CoinCounterAnimation::coinAmountMultiplier)
        .Operation("StartUpdating", &CoinCounterAnimation::StartUpdating);
}

int CoinCounterAnimation::Balance() const {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return 0;
    return useTickets ? game->PlayerData().tickets : game->PlayerData().coins();
}

void CoinCounterAnimation::ShowValue() {
    if (_text) _text->text = std::to_string(_currentValue);
}

void CoinCounterAnimation::OnStart() {
    _text = Ref<Text>(Get<Text>());
    CoinBar::Fit(bg.Get(), IAPButton.Get(), baseWidth, Balance());
    // A PlayCoins call before the start has already set the number to count from; reading the
    // balance then would swallow the gain.
    if (_state == CounterState::NotStarted) _currentValue = Balance();
    ShowValue();
}

// With a balance of 500, an amount of 120 sets the number to 380 and counts up from there. An
// amount of 0 takes the gap between balance and shown number instead, so it has to come before an
// idle frame closes that gap.
void CoinCounterAnimation::PlayCoins(int amount, bool showCoins) {
    const int balance = Balance();
    if (_currentValue == -1) _currentValue = balance;
    if (amount != 0)
        _currentValue = balance - amount;
    else
        amount = balance - _currentValue;
    CoinBar::Fit(bg.Get(), IAPButton.Get(), baseWidth, balance);
    ShowValue();
    // A loss, no change or a gain without flying coins skips the wait; OnFrame counts from the
    // next frame on, downwards if the balance fell.
    if (amount <= 0 || !showCoins) {
        _state = CounterState::CounterStarted;
        return;
    }
    if (plusCoinsText) plusCoinsText->Reset();
    _amount = _amountFromplayCall = amount;
    // A new gain restarts the wait, so an earlier call's timer cannot begin the count while these
    // coins still fly.
    CancelInvokes();
    Invoke(
        [self = Ref<CoinCounterAnimation>(this)] {
            if (self) self->StartUpdating();
        },
        FlightSeconds);
    _state = CounterState::ParticlesStarted;
    if (ParticleSystem* coins = _flyingCoins.Get()) {
        // The inner cast drops the fraction: 10 coins at 1.25 give a rate of 12.
        coins->rateOverTime = static_cast<float>(static_cast<int>(coinAmountMultiplier * static_cast<float>(amount)));
        coins->Play();
    }
}

void CoinCounterAnimation::StartUpdating() {
    _state = CounterState::CounterStarted;
    if (_amount != 0) {
        if (coinImage) coinImage->StartShaking();
        if (_amountFromplayCall == 0 && plusCoinsText) plusCoinsText->Show(_amount);
        _amount = 0;
    }
    if (_amountFromplayCall != 0 && plusCoinsText && plusCoinsText->Owner().ActiveInHierarchy())
        plusCoinsText->Show(_amountFromplayCall);
    // Both amounts are cleared once used, so another StartUpdating without a new PlayCoins neither
    // shakes the coin nor shows the "+N" again.
    _amountFromplayCall = 0;
    if (Text* pop = plusCoinsText ? plusCoinsText->Get<Text>() : nullptr) pop->color = PopColor;
}

void CoinCounterAnimation::OnFrame() {
    // Read anew each frame, so a balance that changes during the count is simply chased.
    const int balance = Balance();
    switch (_state) {
        case CounterState::CounterStarted: {
            // The step shrinks with the gap: 260 coins short moves 10, then 250 short moves 9, and
            // below 52 it is 1. The floor of 1 lets the count finish.
            const int step = std::max(std::abs(_currentValue - balance) / StepDivisor, 1);
            // It never passes the balance.
            if (_currentValue < balance) _currentValue = std::min(_currentValue + step, balance);
            if (_currentValue > balance) _currentValue = std::max(_currentValue - step, balance);
            if (_currentValue == balance) _state = CounterState::NotStarted;
            ShowValue();
            break;
        }
        case CounterState::ParticlesStarted: break;
        case CounterState::NotStarted:
            if (balance != _currentValue) {
                _currentValue = balance;
                CoinBar::Fit(bg.Get(), IAPButton.Get(), baseWidth, balance);
                ShowValue();
            }
            break;
    }
}

}  // namespace kelto
