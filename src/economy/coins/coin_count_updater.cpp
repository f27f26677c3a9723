/*
 * Shows the coin balance and, for a gain with a known source, holds back the coins still in
 * flight. GainedItems books the gain in itemBuffer, splits it into particles and launches them;
 * each landing calls ItemAdded, which redraws the number as currentCount less the buffer. The
 * source position is shared by all counters of this kind, is set through CoinsAddedFrom before the
 * gain, and is forgotten once the buffer has run empty.
 */
#include "economy/coins/coin_count_updater.h"
#include "core/game_phase.h"

#include <cmath>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "economy/store/store_dialogs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "ui/counters/particle_attraction_generator.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(CoinCountUpdater);

namespace {
// NaN marks "no source", because any real position, the origin included, could be a valid one. It
// never equals itself, so HasSource has to test with isnan.
constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
Vec3 PositionCoinsAreComingFrom{Nowhere, Nowhere, Nowhere};
constexpr float LandingPulse = 0.2f;  // seconds the icon pulses as a coin lands
constexpr float LossPulse = 0.5f;

int TargetParticles(int gain) {
    if (gain < 300) return 57;
    if (gain < 1000) return 93;
    if (gain <= 4999) return 136;
    return 183;
}
}  // namespace

void CoinCountUpdater::Describe(Type<CoinCountUpdater>& type) {
    type.Field("CoinText", &CoinCountUpdater::CoinText)
        .Field("ParticleGeneratorForOnes", &CoinCountUpdater::ParticleGeneratorForOnes)
        .Field("ParticleGeneratorForTens", &CoinCountUpdater::ParticleGeneratorForTens)
        .Field("ParticleGeneratorForHundreds", &CoinCountUpdater::ParticleGeneratorForHundreds)
        .Field("ParticleGeneratorForThousands", &CoinCountUpdater::ParticleGeneratorForThousands)
        .Field("ChangeMoreAnimationTime", &CoinCountUpdater::ChangeMoreAnimationTime)
        .Operation("OnClickCoin", &CoinCountUpdater::OnClickCoin);
}

// Starts from the decimal digits, with everything above the hundreds left in thousands, and then
// breaks particles down until the target is reached. Each break adds nine particles, so the total
// can end up to eight above the target. A gain of 25 starts as 5 ones and 2 tens, becomes 15 and
// 1, then 25 ones.
std::array<int, 4> CoinCountUpdater::ParticleSplit(int gain) {
    std::array<int, 4> n{gain % 10, gain / 10 % 10, gain / 100 % 10, gain / 1000};
    const int target = TargetParticles(gain);
    auto total = [&n] { return n[0] + n[1] + n[2] + n[3]; };
    // Each step breaks one particle into ten of the next size down, so the coins stay the same.
    while (total() < target) {
        for (int size = 3; size >= 1; --size) {
            if (n[size] > 0 && total() < target) {
                --n[size];
                n[size - 1] += 10;
            }
        }
        // Only ones are left and they cannot be broken down, so a gain smaller than its target
        // would loop forever without this exit.
        if (n[1] == 0 && n[2] == 0 && n[3] == 0) break;
    }
    return n;
}

void CoinCountUpdater::CoinsAddedFrom(Vec3 position) {
    PositionCoinsAreComingFrom = position;
}

bool CoinCountUpdater::HasSource() {
    return !std::isnan(PositionCoinsAreComingFrom.x);
}

// The loader of the menus starts no counter of this kind, so it starts its own loop whenever it shows.
void CoinCountUpdater::OnEnable() {
    Start(Init());
}

int CoinCountUpdater::GetCurrentCount() {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game->PlayerData().coins() : 0;
}

// Without a profile GetCurrentCount answers 0, which looks like an empty purse; this tells the two
// cases apart.
bool CoinCountUpdater::CanStartUp() {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile();
}

void CoinCountUpdater::ShowCount(int count) {
    if (CoinText) CoinText->text = std::to_string(count);
}

void CoinCountUpdater::StartUp() {
    ShowCount(currentCount);
}

void CoinCountUpdater::Pulse(float seconds, const AnimationCurve& curve, SceneObject* target) {
    if (!target) return;
    // The lambda holds its own copy of the curve, so the animation does not depend on the caller's
    // reference after Pulse returns.
    NBBasicAnimations::SimpleTransformScaling(target, seconds, [curve](float t) { return curve.Evaluate(t); });
}

void CoinCountUpdater::GainedItems(int diff) {
    GameManager* game = GameManager::Instance();
    const bool superSoccerOnly = game && game->GetFlag(DatabaseVariables::VariableFlag::SuperSoccerOnly);
    const bool flies = HasSource() && !superSoccerOnly && itemImage;
    if (!flies) {
        ShowCount(currentCount);
        Pulse(ChangeMoreAnimationTime, CurveOnChangeMore, CoinText ? &CoinText->Owner() : nullptr);
    } else {
        // The whole gain is booked before any part lands. Booked size by size, a part that lands
        // at once could empty the buffer, and ItemAdded would then forget the source and stop the
        // generators before the other sizes had flown. Adding instead of assigning lets a second
        // gain join one still in flight.
        itemBuffer += diff;
        // Going from 100 to 125 coins, currentCount is 125 and the buffer 25, so the text still
        // reads 100 at take-off.
        ShowCount(currentCount - itemBuffer);
        const std::array<int, 4> split = ParticleSplit(diff);
        const Ref<ParticleAttractionGenerator> generators[] = {ParticleGeneratorForOnes, ParticleGeneratorForTens,
                                                               ParticleGeneratorForHundreds,
                                                               ParticleGeneratorForThousands};
        RectTransform* target = itemImage->Owner().Get<RectTransform>();
        for (int size = 0; size < 4; ++size) {
            ParticleAttractionGenerator* generator = generators[size].Get();
            if (split[size] <= 0) continue;
            if (!generator || !target) {
                // Without a way to fly, these coins land at once.
                ItemAdded(split[size] * Denominations[size]);
                continue;
            }
            const int value = Denominations[size];
            // Each landing reports the worth of one particle of this size, so 3 hundreds call
            // ItemAdded(100) three times.
            generator->CreateParticleAttraction(*target, PositionCoinsAreComingFrom, split[size],
                                                [self = Ref<CoinCountUpdater>(this), value] {
                                                    if (self) self->ItemAdded(value);
                                                });
        }
    }
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("Moneybang_ver2_bip", 0.8f, 1, 0, true);
}

void CoinCountUpdater::ItemAdded(int amount) {
    // The base class goes first, so that the text and the test below see the buffer after this
    // landing.
    CountUpdater::ItemAdded(amount);
    ShowCount(currentCount - itemBuffer);
    Pulse(LandingPulse, CurveOnChangeMore, itemImage ? &itemImage->Owner() : nullptr);
    if (itemBuffer > 0) return;
    // The last coin is down: forgetting the source makes a later gain show at once unless a caller
    // names a new one.
    PositionCoinsAreComingFrom = {Nowhere, Nowhere, Nowhere};
    ResetBuffer();
}

// Shows the full balance, not one reduced by the buffer, because the coins still in flight are
// written off here by ResetBuffer.
void CoinCountUpdater::LostItems(int) {
    ShowCount(currentCount);
    Pulse(LossPulse, CurveOnChangeLess, CoinText ? &CoinText->Owner() : nullptr);
    ResetBuffer();
}

void CoinCountUpdater::OnClickCoin() {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || game->PlayerData().gamePhase < GamePhase::UnlockANode) return;
    if (World::ActiveScene() && World::ActiveScene()->Name() == "Game") return;
    if (auto* dialog = DialogManager::GetDialog<CoinPackDialog>()) dialog->Show();
}

void CoinCountUpdater::ResetBuffer() {
    CountUpdater::ResetBuffer();
    coinsInBuffer = coinsTempCount = 0;
    for (const auto* generator : {&ParticleGeneratorForOnes, &ParticleGeneratorForTens, &ParticleGeneratorForHundreds,
                                  &ParticleGeneratorForThousands})
        if (*generator) (*generator)->Stop();
}

}  // namespace kelto
