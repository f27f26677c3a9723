/*
 * Keeps prize points per season in the profile and turns reached thresholds into granted prizes.
 * The profile holds the state: points by season, opened tiers by threshold, and settled prizes by
 * id. Adding points raises an event that this class also observes, and UpdateCurrentSeasonPrizes
 * then looks for reached but unopened tiers; OpenTier grants one through GiveTier. A change of
 * season runs the same three checks as the start-up, and their order matters.
 */
#include "tournament/prizes/tournament_prize_manager.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "economy/store/iap_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/platform/clock.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "tournament/seasons/tournament_season_manager.h"

namespace kelto {

KELTO_COMPONENT(TournamentPrizeManager);

void TournamentPrizeManager::Describe(Type<TournamentPrizeManager>& type) {
    type.Field("SeasonPrizes", &TournamentPrizeManager::_seasonPrizes);
}

namespace {

// Needs a live GameManager; both callers have got a profile from it before they come here.
std::string TimeText() {
    return FormatDateTime(GameManager::Instance()->GetServerTime());
}

const std::string& Season() {
    return TournamentSeasonManager::CurrentSeasonName();
}
}  // namespace

Routine TournamentPrizeManager::Init() {
    // SeasonEntryCheck takes a missing points entry as the sign of a new season, so it runs before
    // CheckOldPrizes adds one. CheckOldPrizes uses the same sign to empty the opened tiers, so it
    // runs before UpdateCurrentSeasonPrizes, whose call to GetPrizePoints would create the entry
    // and leave the previous season's tiers marked as opened.
    SeasonEntryCheck();
    CheckOldPrizes();
    UpdateCurrentSeasonPrizes();
    if (!_subscribed) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::PrizePointsUpdated);
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::SeasonUpdated);
        _subscribed = true;
    }
    co_await NextFrame();
}

void TournamentPrizeManager::OnDestroy() {
    if (!_subscribed) return;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::PrizePointsUpdated);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::SeasonUpdated);
    _subscribed = false;
}

void TournamentPrizeManager::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoTournamentEvents::PrizePointsUpdated)) {
        UpdateCurrentSeasonPrizes();
    } else if (event.EventName == EnumName(NBKeltoTournamentEvents::SeasonUpdated)) {
        SeasonEntryCheck();
        CheckOldPrizes();
        UpdateCurrentSeasonPrizes();
    }
}

// Null when no table carries the current season's name; callers turn that into -1, null or no
// action.
const SeasonTournamentPrizes* TournamentPrizeManager::SeasonTable() const {
    for (const SeasonTournamentPrizes* table : _seasonPrizes)
        if (table && table->Id() == Season()) return table;
    return nullptr;
}

void TournamentPrizeManager::SeasonEntryCheck() {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    if (profile->seasonPrizePoints && profile->seasonPrizePoints->ContainsKey(Season())) return;
    if (!profile->KeltoStatistics) profile->KeltoStatistics.Emplace();
    auto& rank = profile->KeltoStatistics->seasonRank;
    if (!rank) rank.emplace();
    rank->Add(Season(), 0);
    GameManager::Instance()->SaveGame();
}

// The argument is an amount to add, not a total, and the event carries that same amount. This
// method doesn't save the profile itself; LeagueManager saves after it has paid a match.
void TournamentPrizeManager::UpdatePoints(int points) {
    if (PlayerDataObject* profile = GameManager::Profile()) {
        if (!profile->seasonPrizePoints) profile->seasonPrizePoints.emplace();
        if (int32_t* value = profile->seasonPrizePoints->Find(Season()))
            *value += points;
        else
            profile->seasonPrizePoints->Add(Season(), points);
    }
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::PrizePointsUpdated, points);
}

int TournamentPrizeManager::GetPrizePoints() {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return 0;
    if (!profile->seasonPrizePoints) profile->seasonPrizePoints.emplace();
    // This works because Add leaves an existing value alone: the line only makes sure that At
    // finds an entry. Reading the points can therefore create the season's entry.
    profile->seasonPrizePoints->Add(Season(), 0);
    return profile->seasonPrizePoints->At(Season());
}

int TournamentPrizeManager::GetMaxPrizePoints() const {
    const SeasonTournamentPrizes* table = SeasonTable();
    return table ? table->MaxmimumPrizePoints() : -1;
}

const std::vector<TournamentPrizeTier>* TournamentPrizeManager::GetPrizeTiers() const {
    const SeasonTournamentPrizes* table = SeasonTable();
    return table ? &table->Tiers() : nullptr;
}

int TournamentPrizeManager::GetNextPrizePoints() {
    const SeasonTournamentPrizes* table = SeasonTable();
    if (!table) return -1;
    const int points = GetPrizePoints();
    for (const TournamentPrizeTier& tier : table->Tiers())
        if (tier.RequiredPoints() > points) return tier.RequiredPoints();
    return table->MaxmimumPrizePoints();
}

// With tiers at 100, 300 and 600 and a maximum of 600, 150 points give 100, 300 give 300, and 600
// or more still give 300, so a full bar keeps its last segment.
int TournamentPrizeManager::GetLastPrizePoints(int points) {
    const SeasonTournamentPrizes* table = SeasonTable();
    if (!table) return -1;
    const int q = points < 0 ? GetPrizePoints() : points;
    int last = 0;
    for (const TournamentPrizeTier& tier : table->Tiers()) {
        if (tier.RequiredPoints() > q) return last;
        // The tier at the maximum ends the bar and never starts a segment.
        if (tier.RequiredPoints() < table->MaxmimumPrizePoints()) last = tier.RequiredPoints();
    }
    return last;
}

// Counts the tiers reached, and gives -1 once none lies ahead: with tiers at 100, 300 and 600, 50
// points give 0, 150 give 1 and 600 give -1.
int TournamentPrizeManager::GetCurrentTierNumber(int points) const {
    const SeasonTournamentPrizes* table = SeasonTable();
    if (!table) return -1;
    int count = 0;
    for (const TournamentPrizeTier& tier : table->Tiers()) {
        if (tier.RequiredPoints() > points) return count;
        ++count;
    }
    return -1;
}

int TournamentPrizeManager::GetNextTierNumber(int points) const {
    const int current = GetCurrentTierNumber(points);
    return current < 0 ? -1 : current + 1;
}

TournamentPrizeManager::TierState TournamentPrizeManager::GetTierState(int requiredPoints) {
    const PlayerDataObject* profile = GameManager::Profile();
    if (profile && profile->tiersOpened && profile->tiersOpened->ContainsKey(requiredPoints)) return TierState::Opened;
    return GetPrizePoints() < requiredPoints ? TierState::Unattained : TierState::Pending;
}

bool TournamentPrizeManager::OpenTier(int requiredPoints) {
    if (GetPrizePoints() < requiredPoints) return false;
    // The result tells only that the points suffice: it is true as well for a tier opened before,
    // where GiveTier grants nothing.
    GiveTier(requiredPoints);
    return true;
}

void TournamentPrizeManager::GiveTier(int requiredPoints) {
    const SeasonTournamentPrizes* table = SeasonTable();
    PlayerDataObject* profile = GameManager::Profile();
    IAPManager* store = IAPManager::Instance();
    if (!table || !profile) return;
    if (!profile->tiersOpened) profile->tiersOpened.emplace();
    for (const TournamentPrizeTier& tier : table->Tiers()) {
        // Opened tiers are keyed by threshold alone, so two tiers with the same threshold count as
        // one: the entry added for the first makes the loop skip the second.
        if (tier.RequiredPoints() != requiredPoints || profile->tiersOpened->ContainsKey(requiredPoints)) continue;
        profile->tiersOpened->Add(requiredPoints, TimeText());
        AnalyticsManager::LogEventTournamentPrize(AnalyticsManager::TournamentPrizeAnalytics::PrizeClaimed, Season(),
                                                  std::to_string(requiredPoints),
                                                  TournamentSeasonManager::IsNewPlayer());
        // The amounts returned by GiveContent are summed over the whole tier and paid together:
        // returns of 30, 0 and 20 become one payment of 50 coins.
        int refund = 0;
        for (const TournamentPrize* prize : tier.Prizes())
            if (prize)
                for (const IAPContent* content : prize->ContentPackage())
                    if (content && store) refund += store->GiveContent(*content, true, true);
        if (refund >= 1 && store) store->GiveCoins(refund);
    }
}

void TournamentPrizeManager::CheckOldPrizes() {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    IAPManager* store = IAPManager::Instance();
    if (!profile->seasonPrizePoints) profile->seasonPrizePoints.emplace();
    if (!profile->prizesGiven) profile->prizesGiven.emplace();
    for (const SeasonTournamentPrizes* table : _seasonPrizes) {
        if (!table) continue;
        if (table->Id() == Season()) {
            if (profile->seasonPrizePoints->ContainsKey(Season())) continue;
            // The keys of opened tiers carry no season, so old ones would block this season's
            // tiers at equal thresholds; a fresh record clears them. It happens once per season,
            // as the entry added next stops it on later calls.
            profile->tiersOpened.emplace();
            profile->seasonPrizePoints->Add(Season(), 0);
            continue;
        }
        // The live season of this build is never over, whatever key the start-up reads before it switches to it:
        // settling it would pay its refundable prizes again at every start.
        if (table->Id() == TournamentSeasonManager::LiveSeasonName) continue;
        const int32_t* points = profile->seasonPrizePoints->Find(table->Id());
        // Without an entry no points were ever recorded for that season, so there is nothing to
        // settle.
        if (!points) continue;
        int refund = 0;
        for (const TournamentPrizeTier& tier : table->Tiers()) {
            if (tier.RequiredPoints() > *points) continue;
            for (const TournamentPrize* prize : tier.Prizes()) {
                // The recorded prize ids keep a settled prize from being granted again, which lets
                // this method run at each start and season change.
                if (!prize || profile->prizesGiven->ContainsKey(prize->Id())) continue;
                if (prize->Refundable())
                    for (const IAPContent* content : prize->ContentPackage())
                        if (content && store) refund += store->GiveContent(*content, true, false);
                profile->prizesGiven->Add(prize->Id(), TimeText());
            }
        }
        if (refund >= 1 && store) store->GiveCoins(refund);
    }
    GameManager::Instance()->SaveGame();
}

void TournamentPrizeManager::UpdateCurrentSeasonPrizes() {
    const SeasonTournamentPrizes* table = SeasonTable();
    PlayerDataObject* profile = GameManager::Profile();
    if (!table || !profile) return;
    IAPManager* store = IAPManager::Instance();
    const int points = GetPrizePoints();
    bool unopened = false;
    for (const TournamentPrizeTier& tier : table->Tiers()) {
        if (tier.RequiredPoints() > points) continue;
        if (!profile->tiersOpened || !profile->tiersOpened->ContainsKey(tier.RequiredPoints())) {
            unopened = true;
            continue;
        }
        // An opened tier whose skins are gone from the profile grants its package again.
        for (const TournamentPrize* prize : tier.Prizes()) {
            if (!prize) continue;
            for (const IAPContent* content : prize->ContentPackage()) {
                if (!content || content->SkinIDs().empty()) continue;
                // A skin counts as owned when the profile holds its id with "Helmet" added, and
                // one missing id is enough to grant the whole content again. The returned refund
                // isn't used, so this method pays no coins for the repair.
                bool missing = false;
                for (const std::string& id : content->SkinIDs())
                    missing |= !profile->UnlockedParts || !profile->UnlockedParts->Contains(id + "Helmet");
                if (missing && store) store->GiveContent(*content, true, true);
            }
        }
    }
    // One event covers any number of waiting tiers; it only announces them, and opening is left to
    // OpenTier.
    if (unopened) NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::TiersUnopened);
}

}  // namespace kelto
