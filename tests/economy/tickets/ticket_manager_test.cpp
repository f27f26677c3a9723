/*
 * Tests the ticket rules as plain functions on a wallet and a given time, with no game booted. A
 * wallet holds owned tickets, unclaimed ones, the maximum and the moment the current period began.
 * Check adds tickets for time gone by, Claim moves one from unclaimed to owned, Use spends and
 * Trim cuts back. What most cases watch is lastGiven, since moving it wrongly costs the player
 * time or gives tickets away.
 */
#include "economy/tickets/ticket_manager.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

constexpr DateTicks Hour = 3600 * TicksPerSecond;
const DateTicks Start = *TicksFromCalendar({2026, 6, 1, 12, 0, 0});

// The period begins at Start, so a time written as Start plus some hours is also the time since
// the last ticket.
TicketWallet Running(int tickets = 0, int unclaimed = 0, int max = 10) {
    return {tickets, unclaimed, max, Start};
}

TEST(TicketRules, TimeAwayAddsATicketEachEightHoursAtMostThree) {
    struct Case {
        double hoursAway;
        int added;
    };
    // A period is 8 hours: 7.9 gives none, 20 gives two whole periods, and from 24 hours on the
    // three places of the dispenser are the limit.
    for (const Case& c : {Case{7.9, 0}, {8.1, 1}, {20, 2}, {24.5, 3}, {30, 3}, {200, 3}}) {
        TicketWallet wallet = Running();
        const DateTicks now = Start + static_cast<DateTicks>(c.hoursAway * Hour);
        EXPECT_EQ(TicketRules::Check(wallet, now), c.added) << c.hoursAway;
        EXPECT_EQ(wallet.unclaimed, c.added) << c.hoursAway;
        // A new period starts at the pass that added; time already gone towards the next is dropped.
        EXPECT_EQ(wallet.lastGiven, c.added > 0 ? now : Start) << c.hoursAway;
    }
}

TEST(TicketRules, TheCapStopsTheClockAndASpendOnlineRestartsIt) {
    // With 9 owned of 10 there is room for one. The 30 hours would be worth three, but only one is
    // added.
    TicketWallet wallet = Running(9);
    EXPECT_EQ(TicketRules::Check(wallet, Start + 30 * Hour), 1);
    // The waiting ticket counts towards the maximum: 9 owned and 1 unclaimed make 10.
    EXPECT_TRUE(TicketRules::HasMaxTickets(wallet));
    const DateTicks added = wallet.lastGiven;
    EXPECT_EQ(TicketRules::Check(wallet, Start + 60 * Hour), 0);
    EXPECT_EQ(wallet.lastGiven, added) << "standing still";

    // A spend that fails takes nothing, not even the 9 that are there.
    EXPECT_FALSE(TicketRules::Use(wallet, 10, Start + 61 * Hour, true)) << "only 9 are owned";
    EXPECT_EQ(wallet.tickets, 9);
    EXPECT_TRUE(TicketRules::Use(wallet, 1, Start + 61 * Hour, true));
    EXPECT_EQ(wallet.tickets, 8);
    // Spending from a full wallet begins a new period now. Without that, the time spent standing
    // at the maximum would pay out tickets at the next check.
    EXPECT_EQ(wallet.lastGiven, Start + 61 * Hour);

    // Offline a spend leaves the clock as it stood.
    TicketWallet offline = Running(9, 1);
    EXPECT_TRUE(TicketRules::Use(offline, 1, Start + 61 * Hour, false));
    EXPECT_EQ(offline.lastGiven, Start);
}

TEST(TicketRules, ClaimingFromAFullDispenserRestartsThePeriod) {
    TicketWallet full = Running(0, 3);
    // A full dispenser has no next ticket, so the countdown is empty text.
    EXPECT_EQ(TicketRules::TimeUntilNext(full, Start + Hour), "");
    EXPECT_TRUE(TicketRules::Claim(full, Start + 40 * Hour));
    EXPECT_EQ(full.tickets, 1);
    EXPECT_EQ(full.unclaimed, 2);
    // The claim frees a place, and the wait for its ticket begins at the claim. Counted from
    // Start, 40 hours would already be gone.
    EXPECT_EQ(full.lastGiven, Start + 40 * Hour);

    TicketWallet two = Running(0, 2);
    EXPECT_TRUE(TicketRules::Claim(two, Start + 5 * Hour));
    EXPECT_EQ(two.lastGiven, Start) << "one of two waiting leaves the clock";

    TicketWallet none = Running(4, 0);
    // With nothing waiting a claim reports false and leaves the owned tickets alone.
    EXPECT_FALSE(TicketRules::Claim(none, Start + Hour));
    EXPECT_EQ(none.tickets, 4);
}

TEST(TicketRules, TicketsGainedElsewhereCrowdOutWaitingOnes) {
    // 9 owned and 3 waiting are 12, two over the maximum of 10. The waiting ones give way, which
    // leaves 1.
    TicketWallet wallet = Running(9, 3);
    EXPECT_TRUE(TicketRules::Trim(wallet));
    EXPECT_EQ(wallet.unclaimed, 1);
    EXPECT_FALSE(TicketRules::Trim(wallet)) << "nothing more to trim: no save";
}

TEST(TicketRules, TheCountdownAndTheMinutesToAFullDispenser) {
    TicketWallet wallet = Running(0, 1);
    const DateTicks now = Start + 54 * 60 * TicksPerSecond + 51 * TicksPerSecond;  // 7:05:09 before the next
    EXPECT_EQ(TicketRules::TimeUntilNext(wallet, now), "07:05:09");
    // One of three is waiting, so two periods of 480 minutes are missing. The function is given no
    // current time and counts whole periods from lastGiven.
    EXPECT_EQ(TicketRules::MinutesForAllTickets(wallet), 960);
    // -1 means there is nothing to wait for: here the dispenser is full, below the owned tickets
    // are at the maximum.
    EXPECT_EQ(TicketRules::MinutesForAllTickets(Running(0, 3)), -1);
    EXPECT_EQ(TicketRules::MinutesForAllTickets(Running(10, 0)), -1);
}

TEST(TicketRules, TheMarkerDayMeansTheClockNeverStarted) {
    // The odd time of day shows that the date alone is compared and the hours do not matter.
    TicketWallet never{0, 0, 10, *TicksFromCalendar({2017, 1, 1, 15, 30, 0})};
    EXPECT_TRUE(TicketRules::NeverStarted(never));
    EXPECT_FALSE(TicketRules::NeverStarted(Running()));
}

}  // namespace
}  // namespace kelto
