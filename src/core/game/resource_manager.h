#pragma once
#include <map>
#include <string>

#include "engine/scene/event.h"

#include "core/utilities/singleton_base.h"

namespace kelto {

struct MatchResult;

enum class PlayerResourceType { Coins = 0, Tickets = 1, Energy = 2 };

/// Coins and energy: spending them, and the energy that refills by a fixed amount for every full interval of
/// trusted time since the last refill, up to the profile's maximum. Without a trusted time nothing refills.
class ResourceManager : public SingletonBase<ResourceManager> {
public:
    static void Describe(Type<ResourceManager>& type);
    /// Its step of the start-up: the first check, then one every tenth of a game second.
    Routine Init();

    static constexpr int EnergyAmount = 5;                        // energy a refill gives
    static constexpr int TimeInSecondsForEachEnergyUpdate = 300;  // seconds of trusted time per refill
    static constexpr int TournamentEnergyCost = 15;
    static constexpr int LowEnergy = 14;
    /// What a clock that went back counts as: a whole refill of the usual maximum.
    static constexpr int SecondsForAClockThatWentBack = 10000;

    /// The refill: grants what is due while a trusted time is known, and updates the countdown.
    void CheckEnergy();
    /// Whole seconds of trusted time since the last refill, at most the largest int.
    int SecondsSinceLastEnergyAddition() const;
    /// Grants up to that many refills, stopping at the maximum, and restarts the refill clock.
    void GiveEnergy(int numberOfTimesToGive);
    /// A tournament round's price is `BoosterManager::GetTournamentEnergyCost()`.
    bool TryToUseEnergy(int energyToUse);
    /// Adds energy from a reward, up to the maximum.
    void GiveRawEnergy(int energy, const std::string& location);
    bool TryToUseCoins(int coins) { return SpendCoins(coins); }
    /// Takes coins from the profile when it holds enough: `CoinsUsed` is raised and a save asked for; otherwise
    /// `NotEnoughCoins` is raised and nothing changes. A `what` is reported to the analytics as the spending.
    static bool SpendCoins(int coins, const std::string& what = {});
    /// Pays tickets into the profile, past its limit if need be (rewards and videos may), and asks for a save.
    static void AddTickets(int tickets, const std::string& source);
    /// Pays coins into the profile (a match's coins, a watched video): the balance rises, `CoinsAdded` is raised
    /// with the amount and a save is asked for. A `source` is reported to the analytics as the income's origin.
    /// Works without the manager's object, as the profile is the game manager's.
    static void AddCoins(int coins, const std::string& source = {});
    /// A decided match's coins go to the profile, with one save request.
    static void PayMatchCoins(const MatchResult& result);
    bool HasMaxEnergy() const;
    bool HasLowEnergy() const;

    /// "00:04:59" to the next refill, or the "offline" text.
    const std::string& NextEnergyAddition() const { return nextEnergyAddition; }
    int NextEnergyAdditionInMinutes() const { return nextEnergyAdditionInSeconds / 60; }
    int MinutesUntilEnergyIsFull() const;

    /// One balance with its ceiling; the value stays from 0 to the ceiling.
    class PlayerResource {
    public:
        PlayerResource(int currentValue, int maxValue) : _maxValue(maxValue) { SetCurrentValue(currentValue); }
        int CurrentValue() const { return _currentValue; }
        void SetCurrentValue(int value) { _currentValue = value < 0 ? 0 : value > _maxValue ? _maxValue : value; }
        int MaxValue() const { return _maxValue; }

    private:
        int _currentValue = 0;
        int _maxValue = 0;
    };

    // Generic balances, copied from the profile on request and never written back; nothing in the game uses them yet.
    static Event<PlayerResourceType, int> OnPlayerResourceChange;
    void LoadPlayerResources();
    bool HasEnoughPlayerResource(PlayerResourceType type, int cost) const;
    void SubstractPlayerResource(PlayerResourceType type, int cost);
    bool TryUsingPlayerResource(PlayerResourceType type, int cost);
    /// Looks the type up among the generic balances and changes nothing: they are never written to the profile, so
    /// the player's resources come only through their own ways (coins, tickets, energy).
    void AddPlayerResource(PlayerResourceType type, int amount);

private:
    void OnFrame() override;
    void NotifyPlayerResourceChange(PlayerResourceType type);

    std::map<PlayerResourceType, PlayerResource> _playerResourcesDict;

    bool isOnline = false;
    bool _checking = false;  // from a frame after Init
    float _pollTime = 0;     // game seconds since the last check
    std::string offlineTranslation;
    std::string nextEnergyAddition;
    int nextEnergyAdditionInSeconds = 0;
};

}  // namespace kelto
