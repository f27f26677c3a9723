/*
 * Keeps a coin text in step with the balance, using the number in the text itself as the state of
 * the count. OnFrame notices a difference, starts the flying coins and a timer for a gain or
 * begins at once for a spend, then moves the text a step per frame. The three flags make the
 * launch and the "+N" happen once per change, and they are cleared together when text and balance
 * agree.
 */
#include "economy/coins/coin_updater.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "economy/coins/coin_animation.h"
#include "economy/coins/coin_bar.h"
#include "economy/coins/show_coin_update.h"
#include "engine/base/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(CoinUpdater);
KELTO_ENUM_AS(CoinUpdaterCurrency, CoinUpdater::Currency, Coins, Keys);

namespace {
constexpr int FewestParticles = 5, MostParticles = 400, LargeGainParticles = 100;

// Text that does not begin with a number reads as 0.
int ShownNumber(const Text& text) {
    return std::atoi(text.text.c_str());
}
}  // namespace

void CoinUpdater::Describe(Type<CoinUpdater>& type) {
    type.Field("plusCoinsText", &CoinUpdater::plusCoinsText)
        .Field("flyingCoins", &CoinUpdater::_flyingCoins)
        .Field("coinImage", &CoinUpdater::coinImage)
        .Field("bg", &CoinUpdater::bg)
        .Field("IAPButton", &CoinUpdater::IAPButton)
        .Field("currency", &CoinUpdater::currency)
        .Field("overrideAmount", &CoinUpdater::_overrideAmount)
        .Field("baseWidth", &CoinUpdater::baseWidth)
        .Field("coinAmountMultiplier", &CoinUpdater::coinAmountMultiplier)
        .Field("coinLargeAmountLimiter", &CoinUpdater::coinLargeAmountLimiter)
        .Operation("StartUpdating", &CoinUpdater::StartUpdating);
}

// Up to 100 particles the count is proportional; beyond that only the square root of the excess is
// added. With the defaults, a gain of 200 gives 500, then sqrt(400) * 5 + 100 = 200. A gain of 1
// gives 2 and is raised to 5, and the cap of 400 is reached at a gain of 1480.
int CoinUpdater::ParticlesFor(int gain, float multiplier, float largeAmountLimiter) {
    int n = static_cast<int>(multiplier * static_cast<float>(gain));
    if (n > LargeGainParticles)
        n = static_cast<int>(std::sqrt(static_cast<float>(n - LargeGainParticles)) * largeAmountLimiter +
                             LargeGainParticles);
    return std::clamp(n, FewestParticles, MostParticles);
}

int CoinUpdater::Balance() const {
    const GameManager* game = GameManager::Instance();
    if (currency == Currency::Keys || !game || !game->HasProfile()) return 0;
    return game->PlayerData().coins();
}

void CoinUpdater::OnStart() {
    CoinBar::Fit(bg.Get(), IAPButton.Get(), baseWidth, Balance());
    // Leaving _text unset is what keeps the given text: OnFrame returns early without it. The bar
    // has still been fitted to the balance.
    if (_overrideAmount) return;
    _text = Ref<Text>(Get<Text>());
    // Starting at the balance keeps the first frame from taking the whole purse for a gain.
    if (_text && currency == Currency::Coins) _text->text = std::to_string(Balance());
}

void CoinUpdater::OnFrame() {
    const GameManager* game = GameManager::Instance();
    // Balance answers 0 without a profile, which would otherwise look like a spend of everything
    // shown.
    if (!game || !game->HasProfile() || !_text) return;
    const int a = ShownNumber(*_text), b = Balance();
    if (a != b && !_updating && !_hasStarted) {
        CoinBar::Fit(bg.Get(), IAPButton.Get(), baseWidth, b);
        // Blocks a second launch while the coins fly, when text and balance still differ but
        // _updating is not yet set.
        _hasStarted = true;
        if (a < b) {
            Invoke(
                [self = Ref<CoinUpdater>(this)] {
                    if (self) self->StartUpdating();
                },
                FlightSeconds);
            if (ParticleSystem* coins = _flyingCoins.Get()) {
                const int n = ParticlesFor(b - a, coinAmountMultiplier, coinLargeAmountLimiter);
                Log::Info("Coin particles: " + std::to_string(n));
                coins->rateOverTime = static_cast<float>(n);
                coins->Play();
                if (game->activeScene == GameManager::Scenes::Menu)
                    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("MoneyBang", true);
            }
        } else {
            // A spend counts down at once.
            _updating = true;
        }
    }
    if (currency == Currency::Keys) _updating = true;
    if (!_updating) return;
    // Runs before the text moves, so b - a is the gap as the count begins and not what remains of
    // it later.
    if (!_hasShownPlusCoins && plusCoinsText && b - a > 0) {
        _hasShownPlusCoins = true;
        if (coinImage) coinImage->StartShaking();
        plusCoinsText->Show(b - a);
    }
    // The step is at most the gap, so the count cannot pass the balance: a gap of 260 moves 10, a
    // gap of 1 moves 1.
    const int step = std::max(std::abs(a - b) / StepDivisor, 1);
    if (a < b) _text->text = std::to_string(a + step);
    if (a > b) _text->text = std::to_string(a - step);
    // Tests the values read at the top of the frame, so the flags clear one frame after the text
    // arrives.
    if (a == b) _updating = _hasShownPlusCoins = _hasStarted = false;
}

}  // namespace kelto
