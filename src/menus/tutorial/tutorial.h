#pragma once
#include <set>
#include <string>

#include "core/game/game_services.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

/// The group a tutorial reports to analytics.
enum class TutorialGroup {
    Group1 = 1, Group2 = 2, Group3 = 3, Group4 = 4, Group5 = 5,
    Group6 = 6, Group7 = 7, Group8 = 8, Group9 = 9, Group10 = 10
};

/// A part of a tutorial: a requirement that must be met (a tap, an input, an event), or an action that changes
/// the scene while the tutorial shows. It sits on the tutorial's object or below it; the tutorial numbers its
/// parts when it shows, and completes once every one has reported completion.
class TutorialComponent : public Component {
public:
    static void Describe(Type<TutorialComponent>& type);

    bool IsCompleted() const { return _isCompleted; }
    /// True reports at once; false is only kept.
    virtual void IsCompleted(bool completed);
    int ID() const { return _id; }
    void ID(int id) { _id = id; }

    /// When the tutorial shows: this base reports the flag as it stands.
    virtual void SetupTutorialComponent();
    virtual void StartTutorialComponent() {}
    virtual void ReleaseTutorialComponent() {}
    /// Tells the nearest tutorial above, then whoever listens.
    virtual void NotifyTutorialComponentStatus();

    /// The flag, after every report.
    Event<bool> OnTutorialComponentStatusChanged;

protected:
    int _id = -1;
    bool _isCompleted = false;
};

/// A tutorial of a scene: shown when its trigger, an event name of the bus, is raised; done when all of its parts
/// have reported completion, after which its name is kept in the profile and raised on the bus, so that the
/// tutorial triggered by that name follows. A tutorial whose name is kept never shows again.
class Tutorial : public Component {
public:
    static void Describe(Type<Tutorial>& type);

    TutorialGroup GetTutorialGroup() const { return _tutorialGroup; }
    int TutorialStep() const { return _stepNumber; }
    const std::string& TriggeringEvent() const { return _triggeringEvent; }
    const std::string& TutorialName() const { return _tutorialName; }
    int RequirementsCount() const { return _requirementsCount; }
    int CompletedRequirements() const { return static_cast<int>(_completedRequirements.size()); }

    virtual void ShowTutorial();
    virtual void SetupTutorial();
    virtual void LaunchTutorial();
    virtual void ReleaseTutorial();
    virtual bool IsTutorialRequirementCompleted() { return true; }
    void UpdateTutorialComponentStatus(int id, bool isCompleted);
    /// Ends the tutorial whatever its parts say: the complete-tutorial button.
    void CompleteTutorial();
    /// Takes the tutorial off the manager's list; the object stays.
    void DestroyTutorial();

    // Every tutorial's comings and goings, for the manager.
    static Event<Tutorial*> OnTutorialAvailable, OnTutorialUnavailable, OnTutorialDestroyed, OnTutorialCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<TutorialComponent*> Components() const;

    TutorialGroup _tutorialGroup = TutorialGroup::Group1;
    int _stepNumber = 0;
    TestGroup _testGroup = TestGroup::ALL;
    std::string _triggeringEvent;
    std::string _tutorialName;
    int _requirementsCount = 0;
    std::set<int> _completedRequirements;
};

/// A tutorial that follows another: without a trigger of its own, it shows when that one completes.
class TutorialDependedTutorial : public Tutorial {
public:
    using DescribedBase = Tutorial;
    static void Describe(Type<TutorialDependedTutorial>& type);

protected:
    void OnEnable() override;

private:
    Ref<Tutorial> _dependedTutorial;
};

}  // namespace kelto
