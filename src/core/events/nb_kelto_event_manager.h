/*
 * Lets the bus take members of the game's own event enums by turning each into its name and
 * passing that to the string overloads. The using-declarations for AddObserver and RemoveObserver
 * are needed because the overloads declared here would otherwise hide those of the base.
 */
#pragma once
#include "core/events/nb_event_manager.h"

namespace kelto {

/// The game's event bus: the generic one, with the game's own event enums.
class NBKeltoEventManager : public NBEventManager<NBKeltoEventManager> {
public:
    using Base = NBEventManager<NBKeltoEventManager>;
    using Base::AddGenericEvent;
    using Base::AddObserver;
    using Base::RemoveObserver;

    static void Describe(Type<NBKeltoEventManager>& type);

    template <KeltoEventEnum E>
    static void AddKeltoEvent(E member, std::any eventData = {}) {
        AddGenericEvent(EnumName(member), std::move(eventData));
    }
    template <KeltoEventEnum E>
    static void AddObserver(INBEventObserver& observer, E member) {
        // The name is no KeltoEventEnum, so this goes to the base's string overload and not back
        // here.
        AddObserver(observer, EnumName(member));
    }
    template <KeltoEventEnum E>
    static std::shared_ptr<GenericObserver> AddObserver(ObserverEventID idCallback,
                                                        ObserverEventHappened eventFiredCallback, E member) {
        return AddObserver(std::move(idCallback), std::move(eventFiredCallback), EnumName(member));
    }
    template <KeltoEventEnum E>
    static void RemoveObserver(const INBEventObserver& observer, E member) {
        RemoveObserver(observer, EnumName(member));
    }
};

}  // namespace kelto
