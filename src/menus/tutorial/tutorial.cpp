/*
 * Runs a tutorial from its appearance to its completion. ShowTutorial numbers the active parts,
 * sets them up and then starts them; each part reports by its number through
 * UpdateTutorialComponentStatus. When as many different parts have reported completion as were
 * counted, the parts are released and OnTutorialCompleted is raised. Static events tell listeners
 * when a tutorial becomes available or unavailable, completes, or is to be taken off.
 */
#include "menus/tutorial/tutorial.h"

#include "core/game/game_manager.h"
#include "core/utilities/debug.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM(TutorialGroup, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8, Group9, Group10);
KELTO_ABSTRACT(TutorialComponent);
KELTO_COMPONENT(Tutorial);
KELTO_COMPONENT(TutorialDependedTutorial);

Event<Tutorial*> Tutorial::OnTutorialAvailable, Tutorial::OnTutorialUnavailable, Tutorial::OnTutorialDestroyed,
    Tutorial::OnTutorialCompleted;

void TutorialComponent::Describe(Type<TutorialComponent>& type) {
    type.Field("isCompleted", &TutorialComponent::_isCompleted);
}

void TutorialComponent::IsCompleted(bool completed) {
    // Stored before the report, because NotifyTutorialComponentStatus sends the stored flag.
    _isCompleted = completed;
    if (completed) NotifyTutorialComponentStatus();
}

void TutorialComponent::SetupTutorialComponent() {
    NotifyTutorialComponentStatus();
}

void TutorialComponent::NotifyTutorialComponentStatus() {
    // The tutorial hears first, so when this is the last report it needs, its parts are already
    // released by the time the event below is raised.
    if (Tutorial* tutorial = Owner().GetInParent<Tutorial>()) tutorial->UpdateTutorialComponentStatus(_id, _isCompleted);
    OnTutorialComponentStatusChanged.Raise(_isCompleted);
}

void Tutorial::Describe(Type<Tutorial>& type) {
    type.Field("tutorialGroup", &Tutorial::_tutorialGroup)
        .Field("stepNumber", &Tutorial::_stepNumber)
        .Field("testGroup", &Tutorial::_testGroup)
        .Field("triggeringEvent", &Tutorial::_triggeringEvent)
        .Field("tutorialName", &Tutorial::_tutorialName)
        .Operation("CompleteTutorial", &Tutorial::CompleteTutorial);
}

void Tutorial::OnEnable() {
    if (_tutorialName.empty()) {
        _tutorialName = Owner().Name();
        Debug::LogError("ERROR! Tutorial has no name! Setting game object's name " + _tutorialName +
                        " for the tutorial");
    }
    if (_triggeringEvent.empty()) Debug::LogError("ERROR! Triggering event not set for the tutorial!");
    GameManager* game = GameManager::Instance();
    const TestGroup player = game ? game->GetTestGroup() : TestGroup::ALL;
    // ALL on either side matches; only two different specific groups exclude the tutorial, which
    // is then destroyed without being announced as available.
    if (_testGroup != TestGroup::ALL && player != TestGroup::ALL && _testGroup != player) {
        SceneObject::Destroy(Owner());
        return;
    }
    OnTutorialAvailable.Raise(this);
}

void Tutorial::OnDisable() {
    OnTutorialUnavailable.Raise(this);
}

std::vector<TutorialComponent*> Tutorial::Components() const {
    std::vector<TutorialComponent*> active;
    for (TutorialComponent* component : Owner().GetAllInChildren<TutorialComponent>(false))
        if (component->ActiveAndEnabled()) active.push_back(component);
    return active;
}

void Tutorial::ShowTutorial() {
    SetupTutorial();
    LaunchTutorial();
}

void Tutorial::SetupTutorial() {
    const std::vector<TutorialComponent*> components = Components();
    // The count must be set before the loop, since a part may report during its set-up. With the
    // count still 0, the first completed part would satisfy 1 >= 0 and end the tutorial.
    _requirementsCount = static_cast<int>(components.size());
    for (int i = 0; i < _requirementsCount; ++i) {
        components[i]->ID(i);
        components[i]->SetupTutorialComponent();
    }
}

void Tutorial::LaunchTutorial() {
    for (TutorialComponent* component : Components()) component->StartTutorialComponent();
}

void Tutorial::ReleaseTutorial() {
    for (TutorialComponent* component : Components()) component->ReleaseTutorialComponent();
}

void Tutorial::UpdateTutorialComponentStatus(int id, bool isCompleted) {
    if (!isCompleted) {
        _completedRequirements.erase(id);
        return;
    }
    // The set holds ids, so a part that reports twice counts once. With three parts, reports from
    // 0, 2 and 2 make two; a report from 1 then makes three and completes.
    _completedRequirements.insert(id);
    if (static_cast<int>(_completedRequirements.size()) >= _requirementsCount) {
        ReleaseTutorial();
        OnTutorialCompleted.Raise(this);
    }
}

void Tutorial::CompleteTutorial() {
    ReleaseTutorial();
    OnTutorialCompleted.Raise(this);
}

void Tutorial::DestroyTutorial() {
    OnTutorialDestroyed.Raise(this);
}

void TutorialDependedTutorial::Describe(Type<TutorialDependedTutorial>& type) {
    type.Field("dependedTutorial", &TutorialDependedTutorial::_dependedTutorial);
}

void TutorialDependedTutorial::OnEnable() {
    // Must come before the base OnEnable, which logs an error for an empty trigger and announces
    // the tutorial to its listeners.
    if (_triggeringEvent.empty() && _dependedTutorial) _triggeringEvent = _dependedTutorial->TutorialName();
    Tutorial::OnEnable();
}

}  // namespace kelto
