#pragma once
#include "core/events/nb_event.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "match/input/player_type.h"

namespace kelto {

template <class T>
class Type;

/// A goal of the practice level: a ball entering its trigger while it is enabled raises `OnGoalEvent` with the
/// side it reports. The other side's gameplay events switch it on and off.
class Goal : public Component, public INBEventObserver {
public:
    static void Describe(Type<Goal>& type);
    ~Goal() override;

    static Event<PlayerType> OnGoalEvent;

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "Goal"; }
    void SubscribeToGameplayEvents(bool on);
    bool IsGoalEnabled() const { return _isGoalEnabled; }
    PlayerType Player() const { return _player; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    PlayerType _player = PlayerType::Player1;
    bool _isGoalEnabled = true;
    bool _subscribed = false;
};

}  // namespace kelto
