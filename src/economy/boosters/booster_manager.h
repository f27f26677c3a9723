#pragma once
#include "core/startup/singleton_base.h"
#include "engine/platform/clock.h"

namespace kelto {

/// The kinds of booster, saved by name.
enum class Boosters { None = 0, Energy = 1, Points = 2 };

/// Boosters the player activates for a while: which one runs, by the saved start and length and the trusted time,
/// and when it has run out. Before its start-up step has ended every query answers that none runs.
class BoosterManager : public SingletonBase<BoosterManager> {
public:
    static void Describe(Type<BoosterManager>& type);
    /// Its step of the start-up: gives the profile an entry of each kind, then ends after one frame.
    Routine Init();

    /// The booster running as of the last frame.
    Boosters GetActiveBooster() const;
    /// Asking for None answers whether none runs.
    bool IsBoosterActive(Boosters booster) const { return booster == GetActiveBooster(); }
    int GetActiveBoosterMaxTimeInSeconds() const { return currentBoosterMaxTime; }
    /// Whole seconds until the running booster ends; -1 when none runs.
    int SecondsToActiveBoosterEnd() const;
    /// Finds the running booster and clears the ones that have run out.
    Boosters FindActiveBooster();
    /// Whether the booster offer dialogs may show on this screen visit (a new tournament's visit shows none).
    void ShowBoosterPopups(bool show) { showBoosterPopups = show; }
    bool BoosterPopupsShown() const { return showBoosterPopups; }

private:
    void OnFrame() override;

    bool init = false;
    Boosters lastActiveBooster = Boosters::None;
    DateTicks boosterEnds = 0;
    int currentBoosterMaxTime = 0;  // seconds
    Boosters currentBooster = Boosters::None;
    bool showBoosterPopups = true;
};

}  // namespace kelto
