/*
 * Connects tutorials to the event bus and to the profile. Tutorial's static events bring tutorials
 * into and out of a map keyed by trigger, and a trigger raised on the bus shows the tutorial found
 * there. Completion stores the name in the profile, saves, and raises the name, which may be the
 * trigger of the next tutorial. The map and the bus registrations change together, one observer
 * for each key.
 */
#include "menus/tutorial/tutorial_manager.h"

#include <vector>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/utilities/debug.h"
#include "engine/scene/type.h"
#include "menus/tutorial/tutorial.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager_v2.h"

namespace kelto {

KELTO_COMPONENT(TutorialManager);

void TutorialManager::Describe(Type<TutorialManager>&) {}

TutorialManager::~TutorialManager() {
    for (const auto& [trigger, tutorial] : _tutorialEventsDict) NBKeltoEventManager::RemoveObserver(*this, trigger);
}

void TutorialManager::OnEnable() {
    Subscribe(false);
    Subscribe(true);
}

void TutorialManager::OnDisable() {
    Subscribe(false);
}

void TutorialManager::Subscribe(bool subscribe) {
    if (!subscribe) {
        for (Event<Tutorial*>* event : {&Tutorial::OnTutorialAvailable, &Tutorial::OnTutorialUnavailable,
                                        &Tutorial::OnTutorialCompleted, &Tutorial::OnTutorialDestroyed})
            event->Remove(*this);
        return;
    }
    Tutorial::OnTutorialAvailable.Add(*this, [this](Tutorial* t) { OnTutorialAvailable(t); });
    Tutorial::OnTutorialUnavailable.Add(*this, [this](Tutorial* t) { OnTutorialUnavailable(t); });
    Tutorial::OnTutorialCompleted.Add(*this, [this](Tutorial* t) { OnTutorialCompleted(t); });
    Tutorial::OnTutorialDestroyed.Add(*this, [this](Tutorial* t) { OnTutorialDestroyed(t); });
}

Routine TutorialManager::Init() {
    // Set first, because IsTutorialShown answers false until then and nothing would be dropped.
    _isInitialised = true;
    // A copy is walked, as destroying a tutorial can come back through OnTutorialDestroyed and
    // erase from the map.
    std::vector<Ref<Tutorial>> tutorials;
    for (const auto& [trigger, tutorial] : _tutorialEventsDict) tutorials.push_back(tutorial);
    // Runs backwards so that an erase does not shift entries still to be visited: three entries go
    // 2, 1, 0, and an empty list is not entered.
    for (auto it = tutorials.size(); it-- > 0;) {
        if (tutorials[it] && IsTutorialShown(tutorials[it]->TutorialName())) {
            tutorials[it]->DestroyTutorial();
            tutorials.erase(tutorials.begin() + static_cast<std::ptrdiff_t>(it));
        }
    }
    // During this frame a tutorial can vanish or be completed, so the loop tests both again. If
    // the profile holds "first" and a live tutorial has "first" as its trigger, "first" is raised
    // and EventHappened shows that tutorial.
    co_await NextFrame();
    // A chain whose last tutorial was completed in an earlier run goes on.
    for (const Ref<Tutorial>& tutorial : tutorials)
        if (tutorial && !IsTutorialShown(tutorial->TutorialName()) && IsTutorialShown(tutorial->TriggeringEvent()))
            NBKeltoEventManager::AddGenericEvent(tutorial->TriggeringEvent());
}

bool TutorialManager::IsTutorialShown(const std::string& name) const {
    const PlayerDataObject* p = GameManager::Profile();
    return _isInitialised && p && p->CompletedTutorials && p->CompletedTutorials->Contains(name);
}

Tutorial* TutorialManager::Registered(const std::string& trigger) const {
    auto found = _tutorialEventsDict.find(trigger);
    return found == _tutorialEventsDict.end() ? nullptr : found->second.Get();
}

// The first tutorial under a trigger keeps it; a later one with the same trigger is ignored.
void TutorialManager::AddTutorial(Tutorial& tutorial) {
    const std::string& trigger = tutorial.TriggeringEvent();
    // Listening for no name at all would be listening for nothing the bus can tell apart.
    if (trigger.empty() || _tutorialEventsDict.contains(trigger)) return;
    _tutorialEventsDict.emplace(trigger, Ref<Tutorial>(&tutorial));
    NBKeltoEventManager::AddObserver(*this, trigger);
    // Covers a tutorial that arrives after Init with its trigger already completed. Before Init
    // the test is false, and Init raises such triggers itself.
    if (IsTutorialShown(trigger)) Start(DelayedMessageRoutine(trigger, 0.1f));
}

void TutorialManager::RemoveTutorial(const std::string& trigger) {
    auto found = _tutorialEventsDict.find(trigger);
    if (found == _tutorialEventsDict.end()) return;
    // The parameter is still read after the erase, so callers must not pass a reference to the
    // map's own key.
    _tutorialEventsDict.erase(found);
    NBKeltoEventManager::RemoveObserver(*this, trigger);
}

// The message is taken by value because the routine outlives the caller's string.
Routine TutorialManager::DelayedMessageRoutine(std::string message, float delay) {
    co_await Seconds(delay);
    NBKeltoEventManager::AddGenericEvent(message);
}

void TutorialManager::EventHappened(const NBEvent& se) {
    Tutorial* tutorial = Registered(se.EventName);
    if (!tutorial) return;
    Debug::Log("TutorialManager contains tutorial for: " + se.EventName);
    tutorial->ShowTutorial();
}

void TutorialManager::OnTutorialAvailable(Tutorial* tutorial) {
    if (!tutorial) return;
    if (IsTutorialShown(tutorial->TutorialName()))
        tutorial->DestroyTutorial();
    else
        AddTutorial(*tutorial);
}

void TutorialManager::OnTutorialUnavailable(Tutorial* tutorial) {
    if (tutorial) RemoveTutorial(tutorial->TriggeringEvent());
}

void TutorialManager::OnTutorialDestroyed(Tutorial* tutorial) {
    if (tutorial) RemoveTutorial(tutorial->TriggeringEvent());
}

void TutorialManager::OnTutorialCompleted(Tutorial* tutorial) {
    if (!tutorial) return;
    const std::string name = tutorial->TutorialName();
    PlayerDataObject* p = GameManager::Profile();
    if (p) {
        if (!p->CompletedTutorials) p->CompletedTutorials.emplace();
        // Tested before the name is added below, so a tutorial completed again is not reported
        // twice.
        if (!p->CompletedTutorials->Contains(name))
            AnalyticsManagerV2::TutorialStep(name, tutorial->TutorialStep(),
                                             static_cast<int>(tutorial->GetTutorialGroup()));
        p->CompletedTutorials->Add(name);
        GameManager::Instance()->SaveGame();
    }
    RemoveTutorial(tutorial->TriggeringEvent());
    // Raised last, when the name is already stored, so a tutorial that becomes available in answer
    // finds its trigger completed. Without a profile the name is still raised, and a chain goes on
    // within the run.
    NBKeltoEventManager::AddGenericEvent(name);
}

}  // namespace kelto
