#pragma once
#include <string>

#include "core/utilities/singleton_base.h"
#include "engine/platform/clock.h"

namespace kelto {

/// What the free tickets keep in the profile.
struct TicketWallet {
    int tickets = 0;
    int unclaimed = 0;        // free tickets waiting to be claimed, at most `MaxUnclaimed`
    int max = 10;             // cap on tickets and unclaimed ones together, for the free tickets
    DateTicks lastGiven = 0;  // start of the current period; a day in 2017-01-01 means never started
};

/// The rules of the free tickets, on a wallet: one ticket every 8 hours waits unclaimed, at most 3 at once, never
/// past the cap. Each call answers whether the wallet changed so that the caller can save.
namespace TicketRules {
constexpr int MaxUnclaimed = 3;
constexpr int HoursBetweenTickets = 8;
constexpr DateTicks Period = HoursBetweenTickets * 3600 * TicksPerSecond;

bool NeverStarted(const TicketWallet& wallet);
bool HasMaxTickets(const TicketWallet& wallet);
/// Adds one waiting ticket unless the cap or the dispenser is full.
bool TryToAddUnclaimed(TicketWallet& wallet);
/// A pass of the clock: adds the tickets that the time since `lastGiven` allows, and starts the new period now.
/// Returns the tickets added.
int Check(TicketWallet& wallet, DateTicks now);
/// Waiting tickets crowded out by tickets gained elsewhere go; true when any went.
bool Trim(TicketWallet& wallet);
/// Turns one waiting ticket into a ticket; a full dispenser's clock restarts from now.
bool Claim(TicketWallet& wallet, DateTicks now);
/// Spends tickets; at the cap (online) the clock restarts from now.
bool Use(TicketWallet& wallet, int amount, DateTicks now, bool online);
/// "07:05:09" to the next ticket; empty while the dispenser is full.
std::string TimeUntilNext(TicketWallet wallet, DateTicks now);
/// Minutes until three tickets wait, not counting the time already gone; -1 at the cap or with three waiting.
int MinutesForAllTickets(const TicketWallet& wallet);
}  // namespace TicketRules

/// The free tickets of the profile: the clock that hands out one every 8 hours, claiming and spending. It lives for
/// the whole run; the menus start it each time they load, and it checks once a real second.
class TicketManager : public SingletonBase<TicketManager> {
public:
    static void Describe(Type<TicketManager>& type);

    /// Starts the checking once a run.
    void StartUp();
    bool HasMaxTickets() const;
    int GetAllTickets() const;
    int GetTickets() const;
    int GetUnclaimedTicketAmount();
    bool ClaimTicket();
    bool UseTickets(int ticketAmount);
    std::string TimeUntilNextTicketAsString();
    int GetMinutesForAllTickets() const;
    bool TryToAddUnclaimedTicket();
    /// Starts the clock: online by trusted time; offline only during the onboarding.
    void TryStartUp();
    bool HasStarted() const { return hasStarted; }

private:
    /// The clock runs from the first menus of a run on.
    void OnAwake() override;
    Routine CheckTime();
    /// The profile's fields, and back.
    TicketWallet Wallet() const;
    void Store(const TicketWallet& wallet, bool save);
    DateTicks Now() const;

    bool hasStarted = false;
    bool triedToStart = false;
};

}  // namespace kelto
