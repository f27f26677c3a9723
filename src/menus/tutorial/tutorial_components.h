#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "core/events/event_enums.h"
#include "menus/tutorial/tutorial.h"

namespace kelto {

class AnimationScriptable;
class Button;
class Canvas;
class LocalizedLabel;
class TutorialBubbleController;

enum class TutorialPlayerType { Player1 = 0, Player2 = 1 };

/// Speaks its messages one after another in a bubble; done after the last one (and a wait, when set).
class TutorialBubbleTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<TutorialBubbleTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void StartTutorialComponent() override;
    void ReleaseTutorialComponent() override;
    int CurrentMessage() const { return _currentMessage; }

private:
    void WriteMessage();
    void MessageComplete();
    Routine NextMessage();
    Routine CompleteAfterWait();

    std::vector<std::string> _messages;  // text keys
    float _waitToComplete = 0;
    Ref<TutorialBubbleController> _tutorialBubbleController;
    int _currentMessage = 0;
};

/// Done once each name of its list has been seen on the bus its number of times.
class ObserverNBEventsTutorialComponent : public TutorialComponent, public INBEventObserver {
public:
    using DescribedBase = TutorialComponent;
    struct EventToObserve {
        static void Describe(Type<EventToObserve>& type);
        std::string EventName;
        int EventsToComplete = 1;
    };
    static void Describe(Type<ObserverNBEventsTutorialComponent>& type);
    ~ObserverNBEventsTutorialComponent() override;
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;
    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "ObserverNBGameplayEventsTutorialComponent"; }

private:
    void Listen(bool listen);
    std::vector<EventToObserve> _eventsToObserve;
    std::map<std::string, int> _counts;
    bool _listening = false;
};

/// Done once its event has been seen its number of times; the count is never reset.
class GameplayEventTutorialComponent : public TutorialComponent, public INBEventObserver {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<GameplayEventTutorialComponent>& type);
    ~GameplayEventTutorialComponent() override;
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;
    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "GameplayEventTutorialComponent"; }

private:
    std::string _gameplayEvent;
    int _amountToComplete = 1;
    int _eventCount = 0;
    bool _listening = false;
};

/// Done when the player steers or presses jump.
class InputReceivedTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    enum class InputType { PositiveHorizontal = 0, NegativeHorizontal = 1, JumpDown = 2, JumpUp = 3 };
    static void Describe(Type<InputReceivedTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    void Listen(bool listen);
    void Horizontal(float value);
    void Jump(bool down);
    TutorialPlayerType _player = TutorialPlayerType::Player1;
    InputType _inputType = InputType::PositiveHorizontal;
};

/// Done on a tap of its button.
class ButtonClickedTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<ButtonClickedTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    Ref<Button> _button;
};

/// A tap of its button ends the whole tutorial; never done itself.
class CompleteTutorialButtonTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<CompleteTutorialButtonTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    Ref<Button> _button;
};

/// Loads a scene over the others; done when it has loaded.
class AddScenesTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<AddScenesTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override { _waiting = false; }

private:
    std::string _sceneToAdd;
    bool _waiting = false;
    bool _listening = false;
};

/// Plays a tween on an object; done when it has played.
class AnimationTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<AnimationTutorialComponent>& type);
    void StartTutorialComponent() override;

private:
    Routine Play();
    Ref<SceneObject> _gameObjectToAnimate;
    const AnimationScriptable* _animation = nullptr;
    float _delay = 0;
};

/// Raises names on the bus when the tutorial is set up, started and released; done at set-up.
class CreateNBEventTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<CreateNBEventTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void StartTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    std::vector<std::string> _eventsOnSetup, _eventsOnStart, _eventsOnRelease;
};

/// The same with gameplay events.
class NBKeltoGameplayEventTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<NBKeltoGameplayEventTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void StartTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    std::vector<NBKeltoGameplayEvents> _fireGameplayEventsOnSetup, _fireGameplayEventsOnStart,
        _fireGameplayEventsOnRelease;
};

/// Shows and hides objects at set-up and release (and once when its object starts); done at set-up.
class GameObjectTogglerTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    struct GameObjectTogglerEntry {
        static void Describe(Type<GameObjectTogglerEntry>& type);
        Ref<SceneObject> GameObject;
        bool Status = true;
    };
    static void Describe(Type<GameObjectTogglerTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    void OnStart() override;
    static void Apply(const std::vector<GameObjectTogglerEntry>& entries);
    std::vector<GameObjectTogglerEntry> _toggleOnStart, _toggleOnTutorialSetup, _toggleOnTutorialRelease;
};

/// Lifts a canvas over the others while the tutorial shows; done at set-up.
class SetCanvasSortingOrderTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<SetCanvasSortingOrderTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void StartTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    Ref<Canvas> _canvas;
    int _sortingOrder = 0;
    std::string _sortingLayer = "UI";
    int _rememberedOrder = 0;
    bool _rememberedOverride = false;
};

/// Gives a label the text of a key; done at set-up.
class ChangeLabelTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<ChangeLabelTutorialComponent>& type);
    void SetupTutorialComponent() override;

private:
    Ref<LocalizedLabel> _label;
    std::string _labelTextKey;
};

/// Shows a text while the tutorial shows; done by its own flag.
class TextTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<TextTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    Ref<LocalizedLabel> _textComponent;
    std::string _textKey;
};

/// Locks buttons while the tutorial shows; done by its own flag.
class ButtonDisablerTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<ButtonDisablerTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    std::vector<Ref<Button>> _buttonsToDisable;
};

/// Shows objects while the tutorial shows; never done, so its tutorial ends by a complete button.
class GameObjectEnablerTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<GameObjectEnablerTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    std::vector<Ref<SceneObject>> _gameObjectsToShow;
};

/// Shows its object while another part is done, and is done with it.
class ToggleOnCompleteTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<ToggleOnCompleteTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    Ref<TutorialComponent> _componentToListen;
    Ref<SceneObject> _gameObjectToToggle;
};

/// Done by its own flag.
class TimedTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<TimedTutorialComponent>& type);
};

/// Done by its own flag.
class PlayerResourceGainedTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<PlayerResourceGainedTutorialComponent>& type);
};

}  // namespace kelto
