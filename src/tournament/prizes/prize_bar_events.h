#pragma once
#include <string>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"

namespace kelto {

/// What a prize bar listens to: the points and tiers that fill it, and the counters' hold while a reward flies.
inline void ObservePrizeBarEvents(INBEventObserver& bar, bool observe) {
    // The names are kept: a view of each would outlive the text it was made from.
    const std::string events[] = {EnumName(NBKeltoTournamentEvents::PrizePointsUpdated),
                                  EnumName(NBKeltoTournamentEvents::TiersUnopened), EnumName(NBKeltoEvents::HoldCounters),
                                  EnumName(NBKeltoEvents::ResumeCounters)};
    for (const std::string& event : events) {
        if (observe)
            NBKeltoEventManager::AddObserver(bar, event);
        else
            NBKeltoEventManager::RemoveObserver(bar, event);
    }
}

}  // namespace kelto
