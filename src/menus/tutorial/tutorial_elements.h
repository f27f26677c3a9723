#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

/// The speech bubble of a tutorial: types a message out, and tells when it is complete. A tap while a message
/// types shows it whole at once (while skipping is allowed); a tap between messages does nothing.
class TutorialBubbleController : public Component {
public:
    static void Describe(Type<TutorialBubbleController>& type);
    void WriteText(const std::string& text);
    void OnClickBubble() { StopWriting(); }
    void StopWriting();
    bool AllowSkipping() const { return _allowSkipping; }
    void AllowSkipping(bool allow) { _allowSkipping = allow; }
    bool Typing() const { return _typing; }

    Event<> OnMessageComplete;

private:
    bool _allowSkipping = true;
    bool _typing = false;
};

/// A pointer that pulses while it shows: it squashes across as it stretches up, and back.
class TutorialArrow : public Component {
public:
    static void Describe(Type<TutorialArrow>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pulse();

    float _sizeOffsetMax = 0.5f;
    float _speed = 5;
    Vec3 _origScale;
    bool _cached = false;
};

/// Raises a tutorial's name when its scene starts, after a delay, unless the tutorial is done.
class LaunchTutorial : public Component {
public:
    static void Describe(Type<LaunchTutorial>& type);

private:
    Routine OnStartRoutine();
    void OnStart() override;
    std::string _tutorialName;
    float _delay = 0;
};

/// Raises a name once a profile, the first time its scene starts, and keeps it among the completed ones.
class StartTutorial : public Component {
public:
    static void Describe(Type<StartTutorial>& type);

private:
    Routine OnStartRoutine();
    void OnStart() override;
    std::string _tutorialName;
};

/// Takes itself off its object once a tutorial is done.
class TutorialDependant : public Component, public INBEventObserver {
public:
    static void Describe(Type<TutorialDependant>& type);
    ~TutorialDependant() override;
    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "Tutorial Dependant: " + Owner().Name(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string _tutorialName;
    bool _listening = false;
};

/// Debug: the T key raises a tutorial event.
class TutorialTester : public Component {
public:
    static void Describe(Type<TutorialTester>& type);

private:
    void OnFrame() override;
    std::string _tutorialEventName;
};

/// A scene element keyed to a tutorial's start and complete event names.
class TutorialElement : public Component {
public:
    static void Describe(Type<TutorialElement>& type);
    void OnTutorialEventStart(const std::string& name);
    void OnTutorialEventCompleted(const std::string& name);
    void SubscribeToTutorialEvents(bool) {}

protected:
    void OnStart() override { Start(StartRoutine()); }
    virtual Routine StartRoutine();
    virtual void OnTutorialEventStartAction() {}
    virtual void OnTutorialEventStartAction(const std::string&) {}
    virtual void OnTutorialEventCompleteAction() {}
    virtual void OnTutorialEventCompleteAction(const std::string&) {}

    std::string _startEvent, _completeEvent;
};

/// Shown from its start event to its complete event.
class TogglableTutorialElement : public TutorialElement {
public:
    using DescribedBase = TutorialElement;
    static void Describe(Type<TogglableTutorialElement>& type);

protected:
    Routine StartRoutine() override;
    void OnTutorialEventStartAction() override;
    void OnTutorialEventCompleteAction() override;

private:
    bool _activeOnDefault = false;
};

/// A label that shows a text of its own for each of its event names.
class TutorialTextLabel : public TutorialElement {
public:
    using DescribedBase = TutorialElement;
    struct TextTutorialEntry {
        static void Describe(Type<TextTutorialEntry>& type);
        const std::string& EventName() const { return _eventName; }
        const std::string& TutorialText() const { return _text; }
        std::string _eventName, _text;
    };
    static void Describe(Type<TutorialTextLabel>& type);

protected:
    Routine StartRoutine() override;
    void OnTutorialEventStartAction(const std::string& name) override;

private:
    std::vector<TextTutorialEntry> _textEntries;
    std::map<std::string, std::string> _tutorialTexts;
};

/// A trigger and the tutorial events it leads to.
struct TutorialEntry {
    static void Describe(Type<TutorialEntry>& type);
    const std::string& TriggeringNBEvent() const { return _triggerEvent; }
    const std::vector<std::string>& TutorialEvents() const { return _tutorialEvents; }
    std::string _triggerEvent;
    std::vector<std::string> _tutorialEvents;
};

}  // namespace kelto
