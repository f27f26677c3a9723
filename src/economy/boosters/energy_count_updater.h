#pragma once
#include "ui/counters/count_updater.h"

namespace kelto {

class OutlinePulsing;
class RectTransform;
class Text;

/// The energy counter of the resource bar: energy over the maximum, a fill bar, the time to the next refill, and an
/// outline that pulses while the energy booster runs. A tap opens the energy pack.
class EnergyCountUpdater : public CountUpdater {
public:
    using DescribedBase = CountUpdater;
    static void Describe(Type<EnergyCountUpdater>& type);
    void OnClickEnergy();

protected:
    void Tapped() override { OnClickEnergy(); }
    void OnEnable() override;
    int GetCurrentCount() override;
    void CountChanged(int oldCount, int newCount) override;
    void StartUp() override;
    bool CanStartUp() override;
    void OnUpdate() override;
    void GainedItems(int diff) override;
    void LostItems(int diff) override;

private:
    void Pulse(const AnimationCurve& curve);

    Ref<RectTransform> Fill;
    Ref<Text> TimerText, EnergyText;
    Ref<OutlinePulsing> _pulsing;
};

}  // namespace kelto
