#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/priority_queue.h"
#include "core/utilities/singleton_base.h"
#include "engine/platform/clock.h"

namespace kelto {

class AdData;

/// The kinds of booster, saved by name.
enum class Boosters { None = 0, Energy = 1, Points = 2 };

/// Boosters the player earns with a rewarded video: the energy booster makes a tournament round cheaper, the points
/// booster multiplies its prize points. Which one runs follows from the saved start and length and the trusted
/// time, so a booster survives a restart; without trusted time none runs and the saved one is kept until time is
/// known again. The kind offered next is the one last activated longest ago, once the cool-down since the newest
/// activation of any kind has passed. Before its start-up step has ended every query answers that none runs.
class BoosterManager : public SingletonBase<BoosterManager>, public INBEventObserver {
public:
    static void Describe(Type<BoosterManager>& type);
    ~BoosterManager() override;
    /// Its step of the start-up: gives the profile an entry of each kind, listens for activation requests, and
    /// ends after one frame.
    Routine Init();

    /// The booster running as of the last frame.
    Boosters GetActiveBooster() const;
    /// Asking for None answers whether none runs.
    bool IsBoosterActive(Boosters booster) const { return booster == GetActiveBooster(); }
    int GetActiveBoosterMaxTimeInSeconds() const { return currentBoosterMaxTime; }
    /// Whole seconds until the running booster ends; -1 when none runs.
    int SecondsToActiveBoosterEnd() const;
    int SecondsToBoosterEnd(Boosters booster) const;
    /// The kind to offer now, or None: offline, before the first tournament win, or within the cool-down.
    Boosters GetNextPossibleBooster() const;
    bool CanActivateBooster(Boosters booster) const;
    NBUtils::PriorityQueue<DateTicks, Boosters> GetBoosterPriority() const;
    bool ShouldShowBoosterPopup(Boosters booster) const;
    /// Queues the kind's offer dialog; says whether it did. None while the scene is being left: the offer belongs to
    /// the tournament screen and would otherwise pop up over the match that follows.
    bool ShowBoosterPopup(Boosters booster);
    /// Whether the offer dialogs may pop up by themselves.
    void ShowBoosterPopups(bool yesNo) { showBoosterPopup = yesNo; }
    /// Starts the booster now: its start and length saved, `BoosterActivated` raised with the kind.
    void ActivateBoosterNow(Boosters booster);
    void ActivateBooster(Boosters booster);
    /// Finds the running booster and clears the ones that have run out.
    Boosters FindActiveBooster();

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "AdManager"; }

    static const AdData& Tuning();
    /// A tournament round's price in energy: less while the energy booster runs.
    static int GetTournamentEnergyCost();

private:
    void OnFrame() override;

    bool init = false;
    bool _listening = false;
    Boosters lastActiveBooster = Boosters::None;
    DateTicks boosterEnds = 0;
    int currentBoosterMaxTime = 0;  // seconds
    Boosters LastPossibleBooster = Boosters::None;
    Boosters currentBooster = Boosters::None;
    bool showBoosterPopup = true;
};

}  // namespace kelto
