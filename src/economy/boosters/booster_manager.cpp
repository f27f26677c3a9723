/*
 * Works out which booster runs, which is offered next and when one starts, by measuring the start
 * times and lengths in the player's profile against the server time. Each frame `OnFrame` calls
 * `FindActiveBooster` and raises `BoosterEnded` or `BoosterAvailable` when the state changes. A
 * `BoosterTryToActivate` event goes through `EventHappened`, which checks the cool-down and asks
 * `AdsHelper` for a video; its callback runs `ActivateBoosterNow`, which saves the start and
 * raises `BoosterActivated`. `Init` comes first: it creates the profile's maps and sets the flag
 * that `OnFrame` waits for.
 */
#include "economy/boosters/booster_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/nb_database.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/scenes/scene_controller.h"
#include "economy/boosters/ad_data.h"
#include "economy/boosters/booster_dialogs.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "tournament/seasons/tournament_rank_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_ENUM(Boosters, None, Energy, Points);
KELTO_COMPONENT(BoosterManager);

namespace {

constexpr DateTicks TicksPerMinute = 60 * TicksPerSecond;
constexpr DateTicks TicksPerYear = 365 * TicksPerDay;
constexpr Boosters Kinds[] = {Boosters::None, Boosters::Energy, Boosters::Points};

// The unset time (0) when none is trusted.
DateTicks TrustedNow() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetServerTime() : 0;
}

// Being connected is not enough: callers subtract saved times from the trusted time, so that has
// to be known too.
bool Online() {
    GameManager* game = GameManager::Instance();
    return game && game->IsOnline() && TrustedNow() != 0;
}

// Tournaments won over every season.
int LifetimeWins() {
    const TournamentRankManager* ranks = TournamentRankManager::Instance();
    return ranks ? ranks->GetLifetimeWins() : 0;
}

}  // namespace

void BoosterManager::Describe(Type<BoosterManager>&) {}

BoosterManager::~BoosterManager() {
    if (_listening) NBKeltoEventManager::RemoveObserver(*this, NBKeltoAdEvents::BoosterTryToActivate);
}

// Without a database or its asset the in-class values of `AdData` apply. They sit in a static, so
// the returned reference stays valid after the call.
const AdData& BoosterManager::Tuning() {
    static const AdData defaults;
    NBDatabase* database = NBDatabase::Instance();
    const AdData* data = database ? database->AdData() : nullptr;
    return data ? *data : defaults;
}

// The lower price needs the database's own tuning; the defaults of `Tuning` are not used here, so
// without that asset the normal cost applies even while the energy booster runs.
int BoosterManager::GetTournamentEnergyCost() {
    const BoosterManager* boosters = Instance();
    const NBDatabase* database = NBDatabase::Instance();
    const AdData* tuning = database ? database->AdData() : nullptr;
    if (tuning && boosters && boosters->IsBoosterActive(Boosters::Energy)) return tuning->EnergyBoosterCost();
    return ResourceManager::TournamentEnergyCost;
}

Routine BoosterManager::Init() {
    if (PlayerDataObject* p = GameManager::Profile()) {
        if (!p->BoosterTimes) p->BoosterTimes.emplace();
        if (!p->ActiveBoosters) p->ActiveBoosters.emplace();
        if (!p->KeltoStatistics) p->KeltoStatistics.Emplace();
        auto& gained = p->KeltoStatistics->BoostersGained;
        if (!gained) gained.emplace();
        for (Boosters kind : Kinds) {
            const std::string name = EnumName(kind);
            // Points seems the oldest, so it is the first kind a new player is offered.
            const DateTicks seed = kind == Boosters::Points ? 0 : TicksPerYear;
            p->BoosterTimes->Add(name, DateTime{seed, DateTime::Kind::Unspecified});
            gained->Add(name, 0);
            p->ActiveBoosters->Add(name, 0);
        }
    }
    if (!_listening) NBKeltoEventManager::AddObserver(*this, NBKeltoAdEvents::BoosterTryToActivate);
    _listening = true;
    // `init` turns true one frame after the profile is filled and the observer added; until then
    // `OnFrame` does nothing and `GetActiveBooster` answers None.
    co_await NextFrame();
    init = true;
}

Boosters BoosterManager::GetActiveBooster() const {
    return init ? currentBooster : Boosters::None;
}

int BoosterManager::SecondsToActiveBoosterEnd() const {
    if (!init || currentBooster == Boosters::None) return -1;
    return SecondsToBoosterEnd(currentBooster);
}

// The kind passed makes no difference, since one end time is kept for whichever booster runs. The
// division drops part seconds, so 1.9 seconds left reads as 1, and the result can reach 0 or below
// before the next frame notices the end.
int BoosterManager::SecondsToBoosterEnd(Boosters) const {
    if (lastActiveBooster == Boosters::None) return -1;
    const DateTicks now = TrustedNow();
    if (now == 0) return -1;
    return static_cast<int>((boosterEnds - now) / TicksPerSecond);
}

// Refreshes `currentBooster`, `boosterEnds` and `currentBoosterMaxTime` from the profile. The
// first entry still within its length wins, and the entries after it are not looked at.
Boosters BoosterManager::FindActiveBooster() {
    PlayerDataObject* p = GameManager::Profile();
    if (!p || !p->ActiveBoosters) return Boosters::None;
    const DateTicks now = TrustedNow();
    // Without trusted time nothing can be measured: none runs, and what is saved waits for the time to be known.
    if (now == 0) {
        currentBooster = Boosters::None;
        return Boosters::None;
    }
    for (auto& [name, minutes] : *p->ActiveBoosters) {
        if (minutes <= 0) continue;
        const std::optional<Boosters> kind = EnumFromName<Boosters>(name);
        const DateTime* started = p->BoosterTimes ? p->BoosterTimes->Find(name) : nullptr;
        // A saved name that matches no kind, or has no start time, is passed over and left as it
        // is.
        if (!kind || !started) continue;
        const double minutesRun = static_cast<double>(now - started->ticks) / static_cast<double>(TicksPerMinute);
        // With 10 minutes saved and a start at 12:00, 12:09:30 gives 9.5 < 10, so it runs, ends at
        // 12:10 and has a full time of 600 seconds. At 12:10 exactly it has run out.
        if (minutesRun < minutes) {
            boosterEnds = started->ticks + minutes * TicksPerMinute;
            currentBoosterMaxTime = minutes * 60;
            currentBooster = *kind;
            return *kind;
        }
        // Run out; the next save keeps that.
        minutes = 0;
    }
    currentBooster = Boosters::None;
    return Boosters::None;
}

void BoosterManager::OnFrame() {
    if (!init) return;
    const Boosters running = FindActiveBooster();
    if (running != Boosters::None) {
        lastActiveBooster = running;
        LastPossibleBooster = Boosters::None;
        return;
    }
    // `lastActiveBooster` still holds the kind from the frame before, which is how the end is
    // noticed once. Losing the trusted time also lands here: the end is raised although the saved
    // entry is kept.
    if (lastActiveBooster != Boosters::None) {
        lastActiveBooster = Boosters::None;
        LastPossibleBooster = Boosters::None;
        NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterEnded, Boosters::None);
    }
    const Boosters next = GetNextPossibleBooster();
    // An offer is announced once. `LastPossibleBooster` stays set until a booster runs or ends, so
    // going offline and back raises no second event.
    if (next == Boosters::None || LastPossibleBooster != Boosters::None) return;
    LastPossibleBooster = next;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterAvailable, next);
}

// Keyed by saved start time. Once Points has been activated its key is a recent time and Energy's
// is the older one, so the kinds take turns as each is activated.
NBUtils::PriorityQueue<DateTicks, Boosters> BoosterManager::GetBoosterPriority() const {
    NBUtils::PriorityQueue<DateTicks, Boosters> queue;
    const PlayerDataObject* p = GameManager::Profile();
    if (!p || !p->BoosterTimes) return queue;
    for (Boosters kind : Kinds) {
        if (kind == Boosters::None) continue;
        if (const DateTime* at = p->BoosterTimes->Find(EnumName(kind))) queue.Add({at->ticks, kind});
    }
    return queue;
}

Boosters BoosterManager::GetNextPossibleBooster() const {
    if (!Online() || LifetimeWins() <= 0) return Boosters::None;
    NBUtils::PriorityQueue<DateTicks, Boosters> queue = GetBoosterPriority();
    if (queue.Empty()) return Boosters::None;
    // If the oldest kind can't start, the other isn't tried: the cool-down is shared, so the
    // answer would be the same.
    const Boosters oldest = queue.DequeueValue();
    return CanActivateBooster(oldest) ? oldest : Boosters::None;
}

// The cool-down counts from the newest start of any kind, not from a booster's end. With 30
// minutes and a start at 12:00, both kinds are refused at 12:20 and allowed from 12:30; a
// 10-minute booster thus leaves a gap of 20 minutes.
bool BoosterManager::CanActivateBooster(Boosters) const {
    if (!Online()) return false;
    const PlayerDataObject* p = GameManager::Profile();
    DateTicks newest = 0;
    if (p && p->BoosterTimes)
        for (const auto& [name, at] : *p->BoosterTimes) newest = std::max(newest, at.ticks);
    const double minutes = static_cast<double>(TrustedNow() - newest) / static_cast<double>(TicksPerMinute);
    return minutes >= Tuning().BoosterCooldown();
}

bool BoosterManager::ShouldShowBoosterPopup(Boosters booster) const {
    const bool running = init && currentBooster != Boosters::None;
    return showBoosterPopup && !running && booster != Boosters::None;
}

// Callers can use the result to try again later: it is false during a scene transition, when no
// dialog was obtained, and for None.
bool BoosterManager::ShowBoosterPopup(Boosters booster) {
    if (const SceneController* scenes = SceneController::Instance(); scenes && scenes->IsTransitioning()) return false;
    const int minutes = Tuning().BoosterDuration();
    if (booster == Boosters::Energy) {
        if (auto* dialog = DialogManager::GetDialog<BoosterEnergyDialog>()) {
            dialog->Show(minutes);
            return true;
        }
    } else if (booster == Boosters::Points) {
        if (auto* dialog = DialogManager::GetDialog<BoosterPointsDialog>()) {
            dialog->Show(minutes);
            return true;
        }
    }
    return false;
}

void BoosterManager::EventHappened(const NBEvent& se) {
    if (se.EventName != EnumName(NBKeltoAdEvents::BoosterTryToActivate)) return;
    // The pointer form of `any_cast` gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const Boosters* kind = std::any_cast<Boosters>(&se.EventObject);
    if (!kind || *kind == Boosters::None) return;
    // Checked before the video is requested, so the player isn't shown one for a booster that
    // would be refused.
    if (!CanActivateBooster(*kind)) {
        Log::Info("Can't Activate: " + EnumName(*kind));
        return;
    }
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    // The kind is copied because the event need not outlive this call, while the callback may run
    // much later.
    const Boosters booster = *kind;
    const std::string name = EnumName(booster);
    // The booster starts only once the video has been watched.
    ads->ShowRewardedAd(name, AdRewardType::Booster, name, 0, [booster] {
        if (BoosterManager* manager = BoosterManager::Instance()) manager->ActivateBoosterNow(booster);
    });
}

// Expects the maps that `Init` creates in the profile. `currentBooster` is not set here; the next
// `FindActiveBooster` picks it up from the saved entries.
void BoosterManager::ActivateBoosterNow(Boosters booster) {
    PlayerDataObject* p = GameManager::Profile();
    const DateTicks now = TrustedNow();
    if (!p || booster == Boosters::None || now == 0) return;
    const std::string name = EnumName(booster);
    const int minutes = Tuning().BoosterDuration();
    p->BoosterTimes->Set(name, DateTime{now, DateTime::Kind::Utc});
    p->ActiveBoosters->Set(name, minutes);
    // The end and full length are set before `BoosterActivated` is raised, so an observer that
    // reads them finds the new booster's values.
    boosterEnds = now + minutes * TicksPerMinute;
    currentBoosterMaxTime = minutes * 60;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterActivated, booster);
    ActivateBooster(booster);
    auto& gained = p->KeltoStatistics->BoostersGained;
    if (!gained) gained.emplace();
    const int32_t* had = gained->Find(name);
    gained->Set(name, (had ? *had : 0) + 1);
    // Saving comes last so that the start, the length, the shifted energy time and the raised
    // count are stored together.
    GameManager::Instance()->SaveGame();
}

void BoosterManager::ActivateBooster(Boosters booster) {
    if (booster != Boosters::Energy) return;
    PlayerDataObject* p = GameManager::Profile();
    const DateTicks now = TrustedNow();
    if (!p || now == 0) return;
    // The next energy gift comes later by half the time waited for it so far.
    const DateTicks seconds = (now - p->lastEnergyGiven.ticks) / TicksPerSecond;
    // Halved in whole seconds: after a wait of 601 seconds the time moves forward by 300.
    p->lastEnergyGiven.ticks += (seconds / 2) * TicksPerSecond;
}

}  // namespace kelto
