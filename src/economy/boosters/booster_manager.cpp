#include "economy/boosters/booster_manager.h"

#include <string>
#include <vector>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_ENUM(Boosters, None, Energy, Points);
KELTO_COMPONENT(BoosterManager);

namespace {

constexpr DateTicks TicksPerMinute = 60 * TicksPerSecond;
constexpr DateTicks TicksPerYear = 365 * TicksPerDay;

PlayerDataObject* Profile() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? &game->PlayerData() : nullptr;
}

DateTicks TrustedNow() {
    return GameManager::Instance()->GetServerTime();
}

}  // namespace

void BoosterManager::Describe(Type<BoosterManager>&) {}

Routine BoosterManager::Init() {
    if (PlayerDataObject* p = Profile()) {
        if (!p->BoosterTimes) p->BoosterTimes.emplace();
        if (!p->ActiveBoosters) p->ActiveBoosters.emplace();
        if (!p->KeltoStatistics) p->KeltoStatistics.Emplace();
        auto& gained = p->KeltoStatistics->BoostersGained;
        if (!gained) gained.emplace();
        for (Boosters kind : {Boosters::None, Boosters::Energy, Boosters::Points}) {
            const std::string name = EnumName(kind);
            // Points seems the oldest, so it is the first kind a new player is offered.
            const DateTicks seed = kind == Boosters::Points ? 0 : TicksPerYear;
            p->BoosterTimes->Add(name, DateTime{seed, DateTime::Kind::Unspecified});
            gained->Add(name, 0);
            p->ActiveBoosters->Add(name, 0);
        }
    }
    co_await NextFrame();
    init = true;
}

Boosters BoosterManager::GetActiveBooster() const {
    return init ? currentBooster : Boosters::None;
}

int BoosterManager::SecondsToActiveBoosterEnd() const {
    if (!init || currentBooster == Boosters::None || lastActiveBooster == Boosters::None) return -1;
    return static_cast<int>((boosterEnds - TrustedNow()) / TicksPerSecond);
}

Boosters BoosterManager::FindActiveBooster() {
    PlayerDataObject* p = Profile();
    if (!p || !p->ActiveBoosters) return Boosters::None;
    std::vector<std::string> kinds;
    for (const auto& [name, minutes] : *p->ActiveBoosters) kinds.push_back(name);
    const DateTicks now = TrustedNow();
    for (const std::string& name : kinds) {
        int& minutes = p->ActiveBoosters->At(name);
        if (minutes <= 0) continue;
        const std::optional<Boosters> kind = EnumFromName<Boosters>(name);
        const DateTime* started = p->BoosterTimes ? p->BoosterTimes->Find(name) : nullptr;
        if (!kind || !started) continue;
        const double minutesRun = static_cast<double>(now - started->ticks) / static_cast<double>(TicksPerMinute);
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
        return;
    }
    if (lastActiveBooster != Boosters::None) {
        lastActiveBooster = Boosters::None;
        NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterEnded, Boosters::None);
    }
}

}  // namespace kelto
