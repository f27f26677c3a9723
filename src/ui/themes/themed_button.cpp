/*
 * Dresses a button for a dated event and writes the countdown to Halloween. For the button, each
 * frame compares today with the start and end dates, and only a change between running and not
 * running swaps the faces and the objects shown. The button's own faces are saved on switching on
 * and put back on switching off, so the two must alternate. The countdown is separate: a routine
 * started on enabling rewrites its text once a minute.
 */
#include "ui/themes/themed_button.h"

#include <cmath>

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "core/remote/event_dates.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/buttons/multi_image_button.h"

namespace kelto {

KELTO_COMPONENT(ThemedButton);
KELTO_COMPONENT(HalloweenTimer);

void ThemedButton::Describe(Type<ThemedButton>& type) {
    type.Field("Button", &ThemedButton::button, Required)
        .Field("ThemedButtonUp", &ThemedButton::ThemedButtonUp)
        .Field("ThemedButtonDown", &ThemedButton::ThemedButtonDown)
        .Field("FirstDay", &ThemedButton::FirstDay)
        .Field("LastDay", &ThemedButton::LastDay)
        .Field("TeaseEventDaysBefore", &ThemedButton::TeaseEventDaysBefore)
        .Field("EnableObjectsDuringEvent", &ThemedButton::EnableObjectsDuringEvent)
        .Field("DisableObjectsDuringEvent", &ThemedButton::DisableObjectsDuringEvent)
        .Field("DisableAfterEvent", &ThemedButton::DisableAfterEvent)
        .Operation("Init", &ThemedButton::Init);
}

namespace {

// The entry that swaps a button's own image as it is pressed and let go, when it has one.
MultiImageButton::SwappableImage* OwnSwap(Button& button) {
    // A plain Button has no list of swaps, so the cast gives null and only the image at rest can
    // be changed.
    auto* multi = dynamic_cast<MultiImageButton*>(&button);
    const auto* image = button.Owner().Get<UiImage>();
    if (!multi || !image) return nullptr;
    // Taken by reference, so the pointer returned leads to the button's own entry and not to a
    // copy; it holds only while the list is left as it is.
    for (auto& swap : multi->otherImagesToSwap)
        if (swap.image.Get() == image) return &swap;
    return nullptr;
}

// The button's faces at rest and held: its image's sprite at rest, and the swap's sprites where it has them.
void SetFaces(Button& button, const std::string& up, const std::string& down) {
    // An empty name means "leave this face alone", here and for the swap below. An event with art
    // for the held face only keeps the usual face at rest.
    if (auto* image = button.Owner().Get<UiImage>(); image && !up.empty()) image->sprite = up;
    if (MultiImageButton::SwappableImage* swap = OwnSwap(button)) {
        if (!up.empty()) swap->normalSprite = up;
        if (!down.empty()) swap->pressedSprite = down;
    }
}

}  // namespace

// Each source works by itself: an empty one leaves its end of the event on the fixed day.
void ThemedButton::ThemeDateDelegates(ThemeDateDelegate startDate, ThemeDateDelegate endDate) {
    startDateDel = std::move(startDate);
    endDateDel = std::move(endDate);
}

DateTicks ThemedButton::Today() {
    const GameManager* game = GameManager::Instance();
    const DateTicks now = game ? game->GetServerOrDeviceTime() : EventDates::Now();
    // Cuts the time of day off: 18:00 on day 10 becomes the start of day 10. Dates are compared
    // with that value, so an end at the start of day 10 still covers the whole of that day, while
    // a source that gives noon of day 10 as the start begins the event on day 11.
    return now - now % TicksPerDay;
}

DateTicks ThemedButton::StartDate() const {
    if (startDateDel) return startDateDel();
    const auto date = FirstDay.GetDate(0, 0, 0, 0);
    // No date counts as tick 0, a start long past.
    return date ? date->ticks : 0;
}

DateTicks ThemedButton::EndDate() const {
    if (endDateDel) return endDateDel();
    const auto date = LastDay.GetDate(0, 0, 0, 0);
    // Without a last day the end is tick 0, so the event does not run on any later day.
    return date ? date->ticks : 0;
}

bool ThemedButton::EventRuns() const {
    const DateTicks today = Today();
    return StartDate() <= today && today <= EndDate();
}

bool ThemedButton::TeaseNotBegun() const {
    // With a start on day 20 and 3 days of tease, day 16 gives 19 < 20 and is before the tease;
    // day 17 gives 20 and is not.
    return Today() + TeaseEventDaysBefore * TicksPerDay < StartDate();
}

void ThemedButton::SetAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

void ThemedButton::SwitchOn() {
    if (Button* target = button.Get()) {
        const auto* image = target->Owner().Get<UiImage>();
        const MultiImageButton::SwappableImage* swap = OwnSwap(*target);
        // Saved before SetFaces overwrites them, as SwitchOff has no other source for the button's
        // own art.
        originalUp = image ? image->sprite : std::string();
        originalDown = swap ? swap->pressedSprite : std::string();
        SetFaces(*target, ThemedButtonUp, ThemedButtonDown);
    }
    // Objects follow the event even when no button is set.
    SetAll(EnableObjectsDuringEvent, true);
    SetAll(DisableObjectsDuringEvent, false);
    _eventIsOn = true;
}

void ThemedButton::SwitchOff() {
    if (Button* target = button.Get()) SetFaces(*target, originalUp, originalDown);
    SetAll(EnableObjectsDuringEvent, false);
    SetAll(DisableObjectsDuringEvent, true);
    _eventIsOn = false;
    if (TeaseNotBegun()) SetAll(DisableAfterEvent, false);
}

void ThemedButton::Init() {
    // Already on (a frame came first): switching again would take the event's art for the button's own.
    if (EventRuns()) return _eventIsOn ? void() : SwitchOn();
    if (TeaseNotBegun()) SetAll(DisableAfterEvent, false);
}

void ThemedButton::OnFrame() {
    // Installed date sources are called here on every frame, so they should be cheap.
    const bool runs = EventRuns();
    if (_eventIsOn && !runs) return SwitchOff();
    // Objects hidden before the tease are not shown again here.
    if (!_eventIsOn && runs && !TeaseNotBegun()) SwitchOn();
}

void HalloweenTimer::Describe(Type<HalloweenTimer>&) {}

std::string HalloweenTimer::TextFor(DateTicks span) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Without a localization manager the key itself is shown, such as "days".
    auto word = [texts](const char* key) { return texts ? texts->GetString(key) : std::string(key); };
    constexpr DateTicks Hour = 3600 * TicksPerSecond;
    // Rounded up, and the bounds are strict: 30 hours read as 2 days, exactly one day as 24 hours,
    // 90 minutes as 2 hours.
    if (span > TicksPerDay)
        return std::to_string(static_cast<long long>(std::ceil(static_cast<double>(span) / TicksPerDay))) + " " +
               word("days");
    if (span > Hour)
        return std::to_string(static_cast<long long>(std::ceil(static_cast<double>(span) / Hour))) + " " +
               word("hours");
    // The last hour ends here, and so does a span of zero or less once the window has opened.
    return "1 " + word("hour");
}

void HalloweenTimer::OnEnable() {
    Start(Refresh());
}

Routine HalloweenTimer::Refresh() {
    for (;;) {
        const GameManager* game = GameManager::Instance();
        const DateTicks now = game ? game->GetServerOrDeviceTime() : EventDates::Now();
        // The component and the clock are fetched anew on each pass, so a text missing now is
        // simply skipped until the next minute.
        if (auto* text = Get<Text>()) text->SetText(TextFor(EventDates::HalloweenStartsOn() - now));
        co_await Seconds(60);
    }
}

}  // namespace kelto
