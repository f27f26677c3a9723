#pragma once
#include <vector>

#include "engine/base/math.h"
#include "ui/counters/count_updater.h"

namespace kelto {

class Text;

/// The ticket counter of the resource bar: tickets over the maximum. Gained tickets fly in from where they came
/// from, one particle a ticket, from one origin or shared out among several; a tap opens the ticket packs.
class TicketCountUpdater : public CountUpdater {
public:
    using DescribedBase = CountUpdater;
    static void Describe(Type<TicketCountUpdater>& type);

    /// The next gained tickets fly from here; forgets any list of origins.
    static void TicketsAddedFrom(Vec3 position);
    /// One more origin of the next gain.
    static void TicketsAddedFromMultiple(Vec3 position);
    static bool HasOrigin();
    static const std::vector<Vec3>& Origins();
    /// How many particles each of `origins` sends for a gain of `gain`: an even share, the remainder to the first
    /// ones, so that all of them together carry the whole gain.
    static std::vector<int> Shares(int gain, size_t origins);

    void ItemAdded(int amount) override;
    void ResetBuffer() override;
    void OnClickTickets();

protected:
    void Tapped() override { OnClickTickets(); }
    void OnEnable() override;
    int GetCurrentCount() override;
    void CountChanged(int, int) override {}
    void StartUp() override;
    bool CanStartUp() override;
    void OnUpdate() override;
    void GainedItems(int diff) override;
    void LostItems(int diff) override;

private:
    void ShowCount(int count);
    void Pulse(float seconds, const AnimationCurve& curve, SceneObject* target);

    Ref<Text> TicketText;
    int lastMaxTicket = -1;
};

}  // namespace kelto
