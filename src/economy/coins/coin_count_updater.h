#pragma once
#include <array>

#include "engine/base/math.h"
#include "ui/counters/count_updater.h"

namespace kelto {

class ParticleAttractionGenerator;
class Text;

/// The coin counter of the resource bar. A gain with a source flies in from there as coins of four sizes (1, 10,
/// 100 and 1000) and the number counts up as they land; a gain without one, or a loss, shows at once and pulses.
class CoinCountUpdater : public CountUpdater {
public:
    using DescribedBase = CountUpdater;
    static void Describe(Type<CoinCountUpdater>& type);

    /// How many particles of each size, ones first, carry a gain: its digits, broken down towards a number of
    /// particles that grows with the gain. Their coins always add up to the gain.
    static std::array<int, 4> ParticleSplit(int gain);
    /// Where the next gained coins fly from, in world units; callers set it just before they add the coins.
    static void CoinsAddedFrom(Vec3 position);
    /// Whether a source is set for the next gain.
    static bool HasSource();

    static constexpr std::array<int, 4> Denominations{1, 10, 100, 1000};

    void ItemAdded(int amount) override;
    void ResetBuffer() override;
    /// A tap: the coin packs, from onboarding phase 5 on and never in a match.
    void OnClickCoin();

protected:
    void Tapped() override { OnClickCoin(); }
    void OnEnable() override;
    int GetCurrentCount() override;
    void CountChanged(int, int) override {}
    void StartUp() override;
    bool CanStartUp() override;
    void OnUpdate() override {}
    void GainedItems(int diff) override;
    void LostItems(int diff) override;

private:
    void ShowCount(int count);
    void Pulse(float seconds, const AnimationCurve& curve, SceneObject* target);

    Ref<Text> CoinText;
    Ref<ParticleAttractionGenerator> ParticleGeneratorForOnes, ParticleGeneratorForTens, ParticleGeneratorForHundreds,
        ParticleGeneratorForThousands;
    float ChangeMoreAnimationTime = 0.5f;  // seconds of the text's pulse on a gain that does not fly
    int coinsInBuffer = 0, coinsTempCount = 0;
};

}  // namespace kelto
