/*
 * Hands out free tickets over time, and claims and spends them. The functions in TicketRules work
 * on a plain TicketWallet and take the time as an argument, while TicketManager copies the wallet
 * out of the profile, applies a rule and writes the result back through Store; without that last
 * step the profile stays as it was. One routine, started by StartUp, first gets the clock going
 * through TryStartUp and then looks for due tickets about once a second.
 */
#include "economy/tickets/ticket_manager.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/scene/type.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(TicketManager);

namespace {
constexpr int MenusOpenPhase = GamePhase::FlowDone;
}

namespace TicketRules {

bool NeverStarted(const TicketWallet& wallet) {
    const CalendarTime day = CalendarFromTicks(wallet.lastGiven);
    return day.year == 2017 && day.month == 1 && day.day == 1;
}

bool HasMaxTickets(const TicketWallet& wallet) {
    return wallet.tickets + wallet.unclaimed >= wallet.max;
}

bool TryToAddUnclaimed(TicketWallet& wallet) {
    if (HasMaxTickets(wallet) || wallet.unclaimed >= MaxUnclaimed) return false;
    ++wallet.unclaimed;
    return true;
}

int Check(TicketWallet& wallet, DateTicks now) {
    int added = 0;
    // lastGiven stays put during the loop, so each pass tests one more whole period. With nothing
    // waiting, room under the cap and 17 hours gone, the 8 and 16 hour marks have passed and the
    // 24 hour mark has not, so two tickets are added. A time exactly on a mark does not count yet.
    for (int k = 1; k <= MaxUnclaimed; ++k) {
        if (now <= wallet.lastGiven + k * Period) break;
        if (!TryToAddUnclaimed(wallet)) break;
        ++added;
    }
    // Time already gone towards the next ticket is dropped.
    if (added > 0) wallet.lastGiven = now;
    return added;
}

bool Trim(TicketWallet& wallet) {
    bool removed = false;
    // Only waiting tickets are removed: with a cap of 10, 9 tickets and 3 waiting become 9 and 1,
    // while 12 tickets and 2 waiting become 12 and 0.
    while (wallet.unclaimed > 0 && wallet.tickets + wallet.unclaimed > wallet.max) {
        --wallet.unclaimed;
        removed = true;
    }
    return removed;
}

bool Claim(TicketWallet& wallet, DateTicks now) {
    // The trim comes first so that the test for a full dispenser sees the number that really
    // waits. The claim itself leaves the sum of both counts unchanged.
    Trim(wallet);
    if (wallet.unclaimed <= 0) return false;
    // A full dispenser's clock stood still; the next ticket comes a period after this claim.
    if (wallet.unclaimed == MaxUnclaimed) wallet.lastGiven = now;
    --wallet.unclaimed;
    ++wallet.tickets;
    return true;
}

bool Use(TicketWallet& wallet, int amount, DateTicks now, bool online) {
    if (amount < 0 || wallet.tickets < amount) return false;
    // This has to be tested before the subtraction takes the wallet below the cap. Otherwise the
    // periods that passed at the cap would make tickets due right after the spending.
    if (online && HasMaxTickets(wallet)) wallet.lastGiven = now;
    wallet.tickets -= amount;
    return true;
}

// The wallet comes by value, so the trim stays local. With 55 minutes of the period gone the
// result is "07:05:00"; when the due time is 10 minutes past, as can happen at the cap with fewer
// than three waiting, it is "-00:10:00".
std::string TimeUntilNext(TicketWallet wallet, DateTicks now) {
    Trim(wallet);
    if (wallet.unclaimed >= MaxUnclaimed) return {};
    DateTicks left = wallet.lastGiven + Period - now;
    const bool negative = left < 0;
    if (negative) left = -left;
    const int64_t seconds = left / TicksPerSecond;
    return fmt::format("{}{:02}:{:02}:{:02}", negative ? "-" : "", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int MinutesForAllTickets(const TicketWallet& wallet) {
    if (HasMaxTickets(wallet) || wallet.unclaimed >= MaxUnclaimed) return -1;
    // With one ticket waiting this is 1440 - 480 = 960 minutes.
    return 3 * HoursBetweenTickets * 60 - wallet.unclaimed * HoursBetweenTickets * 60;
}

}  // namespace TicketRules

void TicketManager::Describe(Type<TicketManager>& type) {
    type.Operation("StartUp", &TicketManager::StartUp);
}

TicketWallet TicketManager::Wallet() const {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return {};
    const PlayerDataObject& p = game->PlayerData();
    return {p.tickets, p.UnclaimedTickets, p.MaxTickets, p.lastTicketGiven.ticks};
}

void TicketManager::Store(const TicketWallet& wallet, bool save) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    PlayerDataObject& p = game->PlayerData();
    p.tickets = wallet.tickets;
    p.UnclaimedTickets = wallet.unclaimed;
    p.MaxTickets = wallet.max;
    p.lastTicketGiven.ticks = wallet.lastGiven;
    if (save) game->SaveGame();
}

DateTicks TicketManager::Now() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetServerOrDeviceTime() : 0;
}

void TicketManager::OnAwake() {
    MenuHandler::Opening.Add(*this, [this] { StartUp(); });
}

void TicketManager::StartUp() {
    // Later openings of the menus find the flag set, so a second CheckTime loop is not started.
    if (triedToStart) return;
    triedToStart = true;
    Start(CheckTime());
}

void TicketManager::TryStartUp() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || hasStarted) return;
    const bool online = game->IsOnline();
    // Returning before hasStarted is set makes CheckTime try again on its next pass.
    if (!online && game->PlayerData().gamePhase >= MenusOpenPhase) return;
    hasStarted = true;
    TicketWallet wallet = Wallet();
    // A clock that already runs in the profile goes on from its stored start.
    if (!TicketRules::NeverStarted(wallet)) return;
    // Online the clock starts by trusted time alone.
    wallet.lastGiven = online ? game->GetServerTime() : Now();
    Store(wallet, true);
}

Routine TicketManager::CheckTime() {
    for (;;) {
        GameManager* game = GameManager::Instance();
        if (!hasStarted) {
            TryStartUp();
        } else if (game && game->HasProfile() && (game->IsOnline() || game->PlayerData().gamePhase < MenusOpenPhase)) {
            TicketWallet wallet = Wallet();
            if (TicketRules::Check(wallet, Now()) > 0) Store(wallet, true);
        }
        co_await RealSeconds(1);
    }
}

bool TicketManager::HasMaxTickets() const {
    return TicketRules::HasMaxTickets(Wallet());
}

int TicketManager::GetAllTickets() const {
    const TicketWallet wallet = Wallet();
    return wallet.tickets + wallet.unclaimed;
}

int TicketManager::GetTickets() const {
    return Wallet().tickets;
}

// Reading the amount can change and save the profile, because waiting tickets above the cap are
// dropped here.
int TicketManager::GetUnclaimedTicketAmount() {
    TicketWallet wallet = Wallet();
    if (TicketRules::Trim(wallet)) Store(wallet, true);
    return wallet.unclaimed;
}

bool TicketManager::ClaimTicket() {
    TicketWallet wallet = Wallet();
    // Claim trims as well but reports only the claim. Trimming here first records the change, so
    // it is stored even when no ticket is left to claim.
    const bool trimmed = TicketRules::Trim(wallet);
    const bool claimed = TicketRules::Claim(wallet, Now());
    if (claimed || trimmed) Store(wallet, true);
    return claimed;
}

bool TicketManager::UseTickets(int ticketAmount) {
    TicketWallet wallet = Wallet();
    const GameManager* game = GameManager::Instance();
    if (!TicketRules::Use(wallet, ticketAmount, Now(), game && game->IsOnline())) return false;
    Store(wallet, true);
    return true;
}

std::string TicketManager::TimeUntilNextTicketAsString() {
    GetUnclaimedTicketAmount();
    return TicketRules::TimeUntilNext(Wallet(), Now());
}

int TicketManager::GetMinutesForAllTickets() const {
    return TicketRules::MinutesForAllTickets(Wallet());
}

bool TicketManager::TryToAddUnclaimedTicket() {
    TicketWallet wallet = Wallet();
    if (!TicketRules::TryToAddUnclaimed(wallet)) return false;
    // Unlike the other changes here, this one does not save the game; the ticket is only put into
    // the profile.
    Store(wallet, false);
    return true;
}

}  // namespace kelto
