#pragma once
#include <map>
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"

namespace kelto {

class Tutorial;

/// Keeps every live tutorial under its trigger and listens for those names on the event bus: a trigger raised
/// shows its tutorial. A completed tutorial's name is kept in the profile's `CompletedTutorials` and raised on the
/// bus in its turn, so tutorials chain by name; a completed one is never shown again.
class TutorialManager : public SingletonBase<TutorialManager>, public INBEventObserver {
public:
    static void Describe(Type<TutorialManager>& type);
    ~TutorialManager() override;

    /// Its step of the start-up: drops the tutorials already completed, and a frame later raises the trigger of
    /// each tutorial that follows one completed in an earlier run.
    Routine Init();

    void AddTutorial(Tutorial& tutorial);
    void RemoveTutorial(const std::string& trigger);
    /// Whether the profile holds the name; false until the start-up step has run.
    bool IsTutorialShown(const std::string& name) const;
    /// The tutorial listening for a trigger, or none.
    Tutorial* Registered(const std::string& trigger) const;

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "Tutorial Manager"; }

    void OnTutorialAvailable(Tutorial* tutorial);
    void OnTutorialUnavailable(Tutorial* tutorial);
    void OnTutorialCompleted(Tutorial* tutorial);
    void OnTutorialDestroyed(Tutorial* tutorial);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe(bool subscribe);
    Routine DelayedMessageRoutine(std::string message, float delay);

    std::map<std::string, Ref<Tutorial>> _tutorialEventsDict;
    bool _isInitialised = false;
};

}  // namespace kelto
