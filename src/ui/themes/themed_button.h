#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/scene/component.h"
#include "save/serializable_date.h"

namespace kelto {

class Button;

/// A button that wears an event's art while a dated event runs, and shows and hides objects with it. Before the
/// event, from `TeaseEventDaysBefore` days ahead, it may already switch on; objects for after the event are hidden
/// while the tease has not begun. Its dates are fixed days unless date sources are installed.
class ThemedButton : public Component {
public:
    static void Describe(Type<ThemedButton>& type);

    using ThemeDateDelegate = std::function<DateTicks()>;
    /// Replaces the fixed days by sources read afresh at every use.
    void ThemeDateDelegates(ThemeDateDelegate startDate, ThemeDateDelegate endDate);
    /// Applies the state of today once; every frame keeps it current afterwards.
    void Init();

    /// Whether the event runs today, both ends included.
    bool EventRuns() const;
    /// Whether today lies before the tease: more than `TeaseEventDaysBefore` days before the start.
    bool TeaseNotBegun() const;
    bool EventIsOn() const { return _eventIsOn; }

    Ref<Button> button;
    std::string ThemedButtonUp, ThemedButtonDown;
    SerializableDate FirstDay, LastDay;
    int TeaseEventDaysBefore = 0;
    std::vector<Ref<SceneObject>> EnableObjectsDuringEvent, DisableObjectsDuringEvent, DisableAfterEvent;

private:
    void OnFrame() override;
    void SwitchOn();
    void SwitchOff();
    DateTicks StartDate() const;
    DateTicks EndDate() const;
    static DateTicks Today();
    static void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active);

    bool _eventIsOn = false;
    std::string originalUp, originalDown;
    ThemeDateDelegate startDateDel, endDateDel;
};

/// A text that says how long until the Halloween window opens: days, then hours, then the last hour; refreshed
/// every minute.
class HalloweenTimer : public Component {
public:
    static void Describe(Type<HalloweenTimer>& type);
    /// The text for a span of that many ticks until the window.
    static std::string TextFor(DateTicks span);

private:
    void OnEnable() override;
    Routine Refresh();
};

}  // namespace kelto
