/*
 * Reports a ball entering the goal through one event shared by every goal, which the score display
 * and the scene manager listen to. Whether it reports depends on a flag that named gameplay events
 * turn on and off, and the goal observes those events while it is enabled.
 */
#include "practice/goal.h"

#include "core/events/nb_kelto_event_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Goal);

Event<PlayerType> Goal::OnGoalEvent;

namespace {
// A player 1 goal obeys the switches for player 2's goals, and the other way round.
NBKeltoGameplayEvents EnableMember(PlayerType player) {
    return player == PlayerType::Player1 ? NBKeltoGameplayEvents::EnableGoalForPlayer2
                                         : NBKeltoGameplayEvents::EnableGoalForPlayer1;
}
NBKeltoGameplayEvents DisableMember(PlayerType player) {
    return player == PlayerType::Player1 ? NBKeltoGameplayEvents::DisableGoalForPlayer2
                                         : NBKeltoGameplayEvents::DisableGoalForPlayer1;
}
}  // namespace

void Goal::Describe(Type<Goal>& type) {
    type.Field("player", &Goal::_player).Field("isGoalEnabled", &Goal::_isGoalEnabled);
}

Goal::~Goal() {
    SubscribeToGameplayEvents(false);
}

void Goal::OnEnable() {
    SubscribeToGameplayEvents(true);
}

void Goal::OnDisable() {
    SubscribeToGameplayEvents(false);
}

void Goal::SubscribeToGameplayEvents(bool on) {
    // Lets the destructor run after OnDisable without unsubscribing twice.
    if (!on && !_subscribed) return;
    for (NBKeltoGameplayEvents member : {EnableMember(_player), DisableMember(_player)}) {
        // Removing first keeps a repeated subscribe from registering the goal twice. The event
        // names come from _player, so it must hold the same side when unsubscribing as it did when
        // subscribing.
        NBKeltoEventManager::RemoveObserver(*this, member);
        if (on) NBKeltoEventManager::AddObserver(*this, member);
    }
    _subscribed = on;
}

void Goal::EventHappened(const NBEvent& se) {
    // Events arrive by name, so the enum members are turned into their names to compare; other
    // events leave the flag alone.
    if (se.EventName == EnumName(EnableMember(_player))) _isGoalEnabled = true;
    else if (se.EventName == EnumName(DisableMember(_player))) _isGoalEnabled = false;
}

void Goal::OnTriggerEnter(Collider& other) {
    if (_isGoalEnabled && other.Owner().HasTag("Football")) OnGoalEvent.Raise(_player);
}

}  // namespace kelto
