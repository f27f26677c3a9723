/*
 * Runs a ring of cards that turns to a selected one, counts down the locked cards and passes taps
 * on to the main menu. CreateList has to run first: it gives the cards their buttons, unlock times
 * and listeners, and OnEnable refreshes the card states only after it. ItemSelected spreads a new
 * selection to heights, titles, glows, button order and, with a delay, the backdrop. Each locked
 * card runs its own countdown and calls back on unlocking, so that the ring turns to it.
 * isMinimized is shared by selection and resizing.
 */
#include "progression/tree/card_carousel.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/utilities/debug.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_background.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "progression/tree/main_menu2.h"
#include "save/player_data_object.h"
#include "ui/buttons/sound_button.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(CardCarouselItem);
KELTO_COMPONENT(CardCarousel);

namespace {
// The states of a card's title, which SetState turns into the scales 0, 0.6 and 1.
constexpr int Deselected = 0, Neighbour = 1, Selected = 2;
constexpr float GlowFadeSeconds = 0.5f, TitleSeconds = 0.2f, HeightenSeconds = 0.5f, ShortenSeconds = 0.3f;
constexpr float TallHeight = 110, OvershootHeight = 115, ShortOvershoot = 5;
constexpr float ResizeSeconds = 0.8f, BackgroundEvery = 0.6f, StutterSeconds = 0.5f, TurnSeconds = 0.25f;
constexpr float MinimizedOpacity = 0.1f, FullOpacity = 0.8f;
constexpr float ButtonOpacity = 0.2f;
constexpr DateTicks TicksPerSecond = DateTime::TicksPerSecond;
constexpr DateTicks Day = DateTime::TicksPerDay, Hour = 3600 * TicksPerSecond, Minute = 60 * TicksPerSecond;

// Reads 0 without a game manager, and an unlock time above 0 then counts as still locked.
DateTicks Now() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetServerOrDeviceTime() : 0;
}

// The largest non-zero part of a span, and its unit's text key.
std::pair<int64_t, const char*> LargestPart(DateTicks span) {
    // Parts are cut off, not rounded: 90 minutes give 1 and "hour", and 47 hours give 1 and "day".
    // A span below one second, or a negative one, has no unit, and callers must test for the null.
    if (span < 0) span = 0;
    if (const int64_t days = span / Day) return {days, days == 1 ? "day" : "days"};
    if (const int64_t hours = span / Hour) return {hours, hours == 1 ? "hour" : "hours"};
    if (const int64_t minutes = span / Minute) return {minutes, minutes == 1 ? "minute" : "minutes"};
    if (const int64_t seconds = span / TicksPerSecond) return {seconds, seconds == 1 ? "second" : "seconds"};
    return {0, nullptr};
}
}  // namespace

void CardCarouselItem::Describe(Type<CardCarouselItem>& type) {
    type.Field("Name", &CardCarouselItem::Name, Required)
        .Field("sType", &CardCarouselItem::sType)
        .Field("eType", &CardCarouselItem::eType)
        .Field("locked", &CardCarouselItem::locked)
        .Field("Images", &CardCarouselItem::Images)
        .Field("UnlockedSprite", &CardCarouselItem::UnlockedSprite)
        .Field("LockedSprite", &CardCarouselItem::LockedSprite)
        .Field("TimeText", &CardCarouselItem::TimeText, Required)
        .Field("TimeStringText", &CardCarouselItem::TimeStringText, Required)
        .Field("button", &CardCarouselItem::button);
}

// The code relies on fixed places in Images: 0 is the lock icon, 1 the body that gives the short
// height, 2 the glow and 3 the marker for waits of more than a day. A card with fewer images gets
// null, so each caller tests the result.
UiImage* CardCarouselItem::ImageAt(size_t index) const {
    return index < Images.size() ? Images[index].Get() : nullptr;
}

Button* CardCarouselItem::GetButton() {
    // The button is made at most once; later calls return the same one, so handlers added to it
    // stay in place.
    if (button) return button.Get();
    SceneObject& object = SceneObject::Create(Owner().Name() + "Button", &Owner());
    object.Add<RectTransform>();
    auto& hit = object.Add<UiImage>();
    // Alpha 0 keeps the hit area unseen, so the button's target graphic is set to the card's icon
    // instead.
    hit.color = Color{0, 0, 0, 0};
    auto& sound = object.Add<SoundButton>();
    sound.onButtonDownSound = "ui/click";
    if (UiImage* icon = ImageAt(0)) sound.targetGraphic = Ref<Graphic>(icon);
    button = Ref<Button>(&sound);
    return &sound;
}

void CardCarouselItem::Init(DateTicks time) {
    timeUntilUnlocked = time;
    // An unlock time equal to the present counts as open. _iconRunning is set before the routine
    // starts, so that OnEnable does not start a second one beside it.
    locked = time > Now();
    _iconRunning = true;
    Start(IconRoutine());
}

void CardCarouselItem::OnEnable() {
    // Takes the countdown up again for a card that is still locked and has none marked as running.
    // Two at once would step the same card twice a second.
    if (locked && Started() && !_iconRunning) {
        _iconRunning = true;
        Start(IconRoutine());
    }
}

void CardCarouselItem::ShowIcon() {
    if (UiImage* icon = ImageAt(0)) icon->sprite = locked ? LockedSprite : UnlockedSprite;
}

Routine CardCarouselItem::IconRoutine() {
    ShowIcon();
    // Starts afresh with each run, so a card whose time ran out before the run's first step opens
    // without announcing itself.
    _seenLocked = false;
    for (;;) {
        if (!locked) break;
        StepCountdown();
        // The step may just have unlocked the card; this second test ends the routine at once
        // instead of after another second.
        if (!locked) break;
        co_await RealSeconds(1);
    }
    _iconRunning = false;
}

void CardCarouselItem::StepCountdown() {
    const DateTicks left = timeUntilUnlocked - Now();
    // With exactly 0 left the card stays locked for one more step, and both texts are empty
    // because no unit fits.
    if (left < 0) {
        locked = false;
        ShowIcon();
        if (TimeText) TimeText->Owner().SetActive(false);
        if (TimeStringText) TimeStringText->SetText("");
        if (UiImage* marker = ImageAt(3)) marker->Owner().SetActive(false);
        // Only a card that was counting down in this run reports its unlocking. The target is
        // stored by name in the profile, where SetStart finds it, and the listener turns the ring.
        if (_seenLocked) {
            if (PlayerDataObject* profile = GameManager::Profile())
                profile->CarouselTarget = std::string(EnumName(sType));
            if (UnlockingListener) UnlockingListener(*this);
        }
        return;
    }
    // Above one day the marker replaces the texts. Exactly one day goes to the other branch and
    // shows 1 with the unit for "day".
    if (left > Day) {
        if (TimeText) TimeText->SetText("");
        if (TimeStringText) TimeStringText->SetText("");
        if (UiImage* marker = ImageAt(3)) marker->Owner().SetActive(true);
    } else {
        if (TimeText) TimeText->SetText(TimeLeftInStringFormatTime(left));
        if (TimeStringText) TimeStringText->SetText(TimeLeftInStringFormat(left));
        if (UiImage* marker = ImageAt(3)) marker->Owner().SetActive(false);
    }
    _seenLocked = true;
}

// Gives the number alone and TimeLeftInStringFormat the unit alone, for two separate labels: three
// hours become "3" and the text for "hours". Both use LargestPart, so they agree when given the
// same span.
std::string CardCarouselItem::TimeLeftInStringFormatTime(DateTicks span) {
    const auto [count, unit] = LargestPart(span);
    return unit ? std::to_string(count) : std::string();
}

std::string CardCarouselItem::TimeLeftInStringFormat(DateTicks span) {
    const auto [count, unit] = LargestPart(span);
    if (!unit) return {};
    LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->GetString(unit) : std::string(unit);
}

void CardCarouselItem::SetOpacity(float a) {
    for (const Ref<UiImage>& image : Images)
        if (image) image->color.a = a;
    // A faint card must not take taps: at 0.1 its button is off, from 0.2 on it works. A card
    // whose button is not made yet only changes its images.
    if (button) button->interactable = a >= ButtonOpacity;
}

// The hit area stays over the card wherever the ring puts it.
void CardCarouselItem::OnLateFrame() {
    if (!button) return;
    SceneObject& hit = button->Owner();
    // CreateList may move the button out of the card into a shared container, where it no longer
    // follows its card by itself. Position and scale are therefore copied each late frame.
    hit.SetPosition(Owner().Position());
    hit.SetLocalScale(Owner().LossyScale());
    const auto* mine = Get<RectTransform>();
    if (auto* rect = hit.Get<RectTransform>(); rect && mine) {
        rect->sizeDelta = mine->Size();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        // The layout puts the hit area where its anchors say: they follow the card too, or every card's hit area
        // would go back to the ring's middle at the next layout.
        if (const SceneObject* parent = hit.Parent()) {
            // With the anchors in the parent's middle, the offset must be measured from there. A
            // card at (40, 10) in a parent whose rectangle is centred on (0, -20) gets (40, 30).
            const auto* parentRect = parent->Get<RectTransform>();
            const Vec2 middle = parentRect ? parentRect->GetRect().Center() : Vec2{};
            rect->anchoredPosition = parent->InverseTransformPoint(Owner().Position()).XY() - middle;
        }
    }
}

void CardCarouselItem::Select(float time) {
    SetState(Selected, time);
    // A locked card gets its countdown text but no glow, so it leaves before the fade.
    if (locked) {
        if (TimeText) TimeText->Owner().SetActive(true);
        return;
    }
    // Fading in and fading out share one handle. Stopping the old fade first keeps the two from
    // pulling the glow in opposite directions.
    NBBasicAnimations::StopAnimation(fadeAnimation);
    if (UiImage* glow = ImageAt(2))
        fadeAnimation = NBBasicAnimations::SimpleImageFadeIn(&glow->Owner(), GlowFadeSeconds);
    if (TimeText) TimeText->Owner().SetActive(false);
}

void CardCarouselItem::NextToSelected(float time) {
    SetState(Neighbour, time);
    // Only a glow that is showing is faded out; starting a fade on a hidden one would have nothing
    // to take away.
    if (UiImage* glow = ImageAt(2); glow && glow->Owner().ActiveSelf()) {
        NBBasicAnimations::StopAnimation(fadeAnimation);
        fadeAnimation = NBBasicAnimations::SimpleImageFadeOut(&glow->Owner(), GlowFadeSeconds);
    }
    if (TimeText) TimeText->Owner().SetActive(locked);
}

// Hides glow and countdown at once, without a fade, and stops a fade still running so that it
// cannot go on changing the hidden glow.
void CardCarouselItem::Deselect(float time) {
    SetState(Deselected, time);
    if (UiImage* glow = ImageAt(2)) glow->Owner().SetActive(false);
    if (TimeText) TimeText->Owner().SetActive(false);
    NBBasicAnimations::StopAnimation(fadeAnimation);
}

void CardCarouselItem::SetState(int newState, float time) {
    SceneObject* title = Name.Get();
    if (!title) return;
    // Asking for the same state again must not restart the title's animation, as UpdateCardStates
    // does so for each card at every refresh. A deselected title is still forced to its hidden end
    // state.
    if (newState == state) {
        if (state == Deselected) {
            NBBasicAnimations::StopAnimation(textAnimationId);
            title->SetLocalScale({0, 0, 1});
            title->SetActive(false);
        }
        return;
    }
    const float target = newState == Neighbour ? 0.6f : newState == Selected ? 1.f : 0.f;
    float start = title->LocalScale().x;
    // A full-size title that has to vanish skips most of the way: from 1 it starts at 0.2. A
    // neighbour's title at 0.6 shrinks from where it is.
    if (target == 0 && start > 0.6f) start = 0.2f;
    state = newState;
    // The title may have been hidden by an earlier deselection, so it is shown before it grows.
    if (target > 0.1f) title->SetActive(true);
    // Titles that stay visible go 10% past their goal at 85% of the time and then settle: from 0.6
    // to 1 by way of 1.1, from 1 to 0.6 by way of 0.54. A vanishing title is at half its starting
    // size midway.
    AnimationCurve curve;
    if (start < target)
        curve = AnimationCurve({{0, start}, {0.85f, target * 1.1f}, {1, target}});
    else if (target > 0.1f)
        curve = AnimationCurve({{0, start}, {0.85f, target * 0.9f}, {1, target}});
    else
        curve = AnimationCurve({{0, start}, {0.5f, start * 0.5f}, {1, target}});
    NBBasicAnimations::StopAnimation(textAnimationId);
    // The callback runs later, when the title may be gone, so it holds a reference that it can
    // test. The title is hidden only after its shrinking has finished, as hiding it now would cut
    // the animation off.
    Ref<SceneObject> titleRef(title);
    textAnimationId = NBBasicAnimations::SimpleTransformScaling(
        title, time > 0 ? time : TitleSeconds, [curve](float t) { return curve.Evaluate(t); },
        [titleRef, target](NBAnimator::AnimationEventType event) {
            if (event == NBAnimator::AnimationEventType::AnimationFinished && target < 0.1f && titleRef)
                titleRef->SetActive(false);
        });
}

float CardCarouselItem::CurrentHeight() const {
    const auto* rect = Get<RectTransform>();
    return rect ? rect->sizeDelta.y : 0;
}

// The resting height is that of the card's body image; 90 serves when there is no body to measure.
float CardCarouselItem::ShortHeight() const {
    const UiImage* body = ImageAt(1);
    const auto* rect = body ? body->Get<RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 90;
}

void CardCarouselItem::AnimateHeight(const AnimationCurve& curve, float time) {
    // One handle serves growing and shrinking, so a new resize replaces the one under way.
    NBBasicAnimations::StopAnimation(heightenAnimationId);
    heightenAnimationId =
        NBBasicAnimations::SimpleRectSizing(&Owner(), time, [curve](float t) { return curve.Evaluate(t); });
}

void CardCarouselItem::Heighten(float time, bool undersizeBeforeEnd) {
    // Starting from the present height lets a card turn back in the middle of a resize without a
    // jump. With `undersizeBeforeEnd` it rises to 115 at 85% of the time and settles at 110. A
    // time of -1 means the default duration.
    const float now = CurrentHeight();
    const AnimationCurve curve = undersizeBeforeEnd
                                     ? AnimationCurve({{0, now}, {0.85f, OvershootHeight}, {1, TallHeight}})
                                     : AnimationCurve({{0, now}, {1, TallHeight}});
    AnimateHeight(curve, time > 0 ? time : HeightenSeconds);
}

void CardCarouselItem::Shorten(float time, bool oversizeBeforeEnd) {
    // With a body height of 90 and `oversizeBeforeEnd`, the card comes down to 95 at 85% of the
    // time and covers the last 5 more slowly.
    const float now = CurrentHeight(), h = ShortHeight();
    const AnimationCurve curve = oversizeBeforeEnd ? AnimationCurve({{0, now}, {0.85f, h + ShortOvershoot}, {1, h}})
                                                   : AnimationCurve({{0, now}, {1, h}});
    AnimateHeight(curve, time > 0 ? time : ShortenSeconds);
}

// ---- The carousel ----

void CardCarousel::Describe(Type<CardCarousel>& type) {
    type.Field("menu", &CardCarousel::menu)
        .Field("Cards", &CardCarousel::cards)
        .Field("ButtonContainer", &CardCarousel::ButtonContainer, Required)
        .Field("MinimizingCurve", &CardCarousel::MinimizingCurve)
        .Field("MaximizingCurve", &CardCarousel::MaximizingCurve)
        .Field("CardLockedStutter", &CardCarousel::CardLockedStutter)
        .Field("MinSize", &CardCarousel::MinSize)
        .Field("MaxSize", &CardCarousel::MaxSize)
        .Operation("Minimize", &CardCarousel::Minimize)
        .Operation("Maximize", &CardCarousel::Maximize)
        .Operation("OnClickFlipFlop", &CardCarousel::OnClickFlipFlop)
        .Operation("SetStart", &CardCarousel::SetStart)
        .Operation("HighlightSelected", &CardCarousel::HighlightSelected);
}

void CardCarousel::SetMenu(MainMenu2* owner) {
    menu = Ref<MainMenu2>(owner);
}

int CardCarousel::IndexOf(const CardCarouselItem& card) const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].Get() == &card) return static_cast<int>(i);
    return -1;
}

void CardCarousel::CreateList() {
    itemCount = visibleItemCount = static_cast<int>(cards.size());
    ringWidth = 32.f * static_cast<float>(cards.size());
    PlayerDataObject* profile = GameManager::Profile();
    const DateTicks now = Now();
    // Sets the start of the first-time flow once, when the stored value lies before LongPast. A
    // player who has finished the flow is counted from LongPast, a new one from now; later runs
    // keep the stored start, so countdowns do not begin again.
    if (profile && profile->FirstTimeFlowStarted.ticks < DateTime::LongPast().ticks)
        profile->FirstTimeFlowStarted = profile->FirstTimeFlowDone ? DateTime::LongPast() : DateTime{now};
    for (const Ref<CardCarouselItem>& cardRef : cards) {
        CardCarouselItem* card = cardRef.Get();
        if (!card) continue;
        if (!card->Get<Canvas>()) {
            auto& canvas = card->Owner().Add<Canvas>();
            canvas.overrideSorting = true;
        }
        Button* button = card->GetButton();
        // The button may outlive its card, so the handler holds a reference and tests it at the
        // click.
        Ref<CardCarouselItem> target(card);
        button->onClick.Add(*this, [this, target] {
            if (target) OnClickCard(*target);
        });
        if (ButtonContainer) button->Owner().SetParent(ButtonContainer.Get(), false);
        const std::string sport(EnumName(card->SType()));
        const int32_t* hours =
            profile && profile->FirstTimeFlowTimes ? profile->FirstTimeFlowTimes->Find(sport) : nullptr;
        // A card without an entry in the table opens at once. With an entry of 24 and a start at
        // noon, it opens at noon the next day. `hours` is non-null only if the profile is too.
        const DateTicks unlock = hours ? profile->FirstTimeFlowStarted.ticks + *hours * Hour : now;
        card->Init(unlock);
        Ref<CardCarousel> self(this);
        // Setting this after Init loses nothing: the first step of a countdown cannot call the
        // listener, since _seenLocked is still false.
        card->UnlockingListener = [self](CardCarouselItem& unlocked) {
            if (self) self->GoToItem(unlocked);
        };
        // Moves the stored target on to cards that open later in the flow and are already open.
        // With the target at 0 hours and cards of 24 and 48 hours both past their time, it ends on
        // the 48-hour card. A target that is not in the table stays as it is.
        if (hours && profile->FirstTimeFlowTimes)
            if (const int32_t* targetHours = profile->FirstTimeFlowTimes->Find(profile->CarouselTarget.value_or(""));
                targetHours && *targetHours < *hours && unlock <= now)
                profile->CarouselTarget = sport;
    }
    SetListener(this);
    _listCreated = true;
}

void CardCarousel::AfterStart() {
    // The first card is the fallback; the loop then prefers the card that matches both the sport
    // and the event last active in the game.
    SetCurrentItem(0);
    if (GameManager* game = GameManager::Instance())
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i] && cards[i]->SType() == game->lastActiveKelto && cards[i]->EType() == game->lastActiveEvent) {
                SetCurrentItem(static_cast<int>(i));
                break;
            }
    Invoke(
        [self = Ref<CardCarousel>(this)] {
            if (self) self->Test();
        },
        2);
}

SceneObject* CardCarousel::ObjectAtIndex(int index, bool) {
    // The ring can ask for a place outside the cards or for an empty slot, and gets null for both.
    if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[index]) return nullptr;
    return &cards[index]->Owner();
}

void CardCarousel::ObjectHidden(SceneObject&) {
    Debug::Log("Hidden");
}

void CardCarousel::TouchBegan(int id, Vec2 position) {
    _dragged = false;
    RingViewBehavior::TouchBegan(id, position);
}

void CardCarousel::TouchMoved(int id, Vec2 position) {
    // Comparing the ring's position before and after tells a drag from a tap: a touch that did not
    // turn the ring still counts as a click in OnClickCard.
    const float before = Position();
    RingViewBehavior::TouchMoved(id, position);
    if (Position() != before) _dragged = true;
}

void CardCarousel::ItemSelected(SceneObject& item, RingViewBehavior&) {
    // A repeated report of the same card is ignored; otherwise its height animation would start
    // again and the backdrop would be put off once more.
    if (_currentObject.Get() == &item) return;
    if (_currentObject)
        if (auto* previous = _currentObject->Get<CardCarouselItem>()) previous->Shorten(-1, true);
    _currentObject = Ref<SceneObject>(&item);
    // _currentObject is already the new card here, and the card states follow CurrentItem. A
    // minimized ring skips the growing below, so its cards stay short until Maximize.
    UpdateCardStates();
    if (!isMinimized)
        if (auto* card = item.Get<CardCarouselItem>()) card->Heighten(-1, true);
    SetupButtonOrdering();
    // Starts the wait again at each new selection, so that the backdrop does not change for every
    // card the ring passes, only after about 0.6 seconds on one.
    timeUntilBGChange = BackgroundEvery;
}

void CardCarousel::UpdateCardStates(float) {
    const int n = static_cast<int>(cards.size());
    if (n == 0) return;
    const int c = std::clamp(CurrentItem(), 0, n - 1);
    // The ring closes on itself: with 5 cards and card 0 selected, the neighbours are 4 and 1.
    const int previous = c == 0 ? n - 1 : c - 1, next = c + 1 == n ? 0 : c + 1;
    for (int i = 0; i < n; ++i) {
        CardCarouselItem* card = cards[i].Get();
        if (!card) continue;
        // The selected card is tested first, so in a ring of one card, where it is also its own
        // neighbour, it stays selected. While minimized, the neighbours are deselected too, which
        // leaves a single title.
        if (i == c)
            card->Select(-1);
        else if (i == previous || i == next)
            isMinimized ? card->Deselect(-1) : card->NextToSelected(-1);
        else
            card->Deselect(-1);
    }
}

void CardCarousel::SetupButtonOrdering() {
    // Each call moves buttons to the end, so the order counts: the cards two places away, then the
    // direct neighbours, then the selected one, which ends up last among its siblings.
    SetNeighbours(2);
    SetNeighbours(1);
    SetAsLast(CurrentItem());
}

void CardCarousel::SetNeighbours(int diff) {
    const int n = static_cast<int>(cards.size());
    if (n == 0) return;
    const int c = CurrentItem();
    // Wraps once at either end: with 5 cards, card 4 selected and a distance of 2, the places are
    // 1 and 2. In a ring of one card the result can still be out of range, and SetAsLast turns it
    // away.
    int after = c + diff;
    if (after >= n) after -= n;
    int before = c - diff;
    if (before < 0) before += n;
    SetAsLast(after);
    SetAsLast(before);
}

void CardCarousel::SetAsLast(int index) {
    if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[index]) return;
    if (Button* button = cards[index]->GetButton()) {
        SceneObject& object = button->Owner();
        if (SceneObject* parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount() - 1);
    }
}

void CardCarousel::OnClickCard(CardCarouselItem& card) {
    // The release that ends a drag may also arrive as a click, and must not open a card or turn
    // the ring again.
    if (_dragged) return;
    const int index = IndexOf(card);
    // A tap on a card at the side only brings it to the front; it takes another tap, on the
    // selected card, to open it.
    if (index != CurrentItem()) {
        GoToItem(card);
        return;
    }
    const PlayerDataObject* profile = GameManager::Profile();
    const int phase = profile ? profile->gamePhase : 0;
    // A locked card answers with a stutter and is not passed to the menu. The same holds for open
    // cards during the game phases in this range, both ends included.
    if (card.Locked() || (phase >= GamePhase::TicketsWaiting && phase <= GamePhase::LastMessage)) {
        const AnimationCurve curve = CardLockedStutter;
        NBBasicAnimations::SimpleTransformScaling(&card.Owner(), StutterSeconds,
                                                  [curve](float t) { return curve.Evaluate(t); });
        return;
    }
    if (menu) menu->OnClickCard(card);
    // Ends the wait, so the backdrop routine changes the picture the next time it runs.
    timeUntilBGChange = 0;
}

void CardCarousel::GoToItem(CardCarouselItem& card) {
    const int n = static_cast<int>(cards.size());
    // Looks through each place once, starting at the selected card: with 5 cards and card 3
    // selected, the order is 3, 4, 0, 1, 2. A card that is not in the ring leaves it where it is.
    for (int step = 0; step < n; ++step) {
        const int i = (CurrentItem() + step) % n;
        if (cards[i].Get() == &card) {
            // Touches are dropped before the turn, so that a finger still on the ring does not
            // work against it.
            CancelAllTouches();
            RingViewBehavior::GoToItem(i, TurnSeconds);
            return;
        }
    }
}

// The name may be that of a sport or of an event, and the first card in list order that fits wins.
// A name that fits none turns nothing.
void CardCarousel::GoToItem(const std::string& target) {
    for (const Ref<CardCarouselItem>& card : cards)
        if (card && (EnumName(card->SType()) == target || EnumName(card->EType()) == target)) {
            GoToItem(*card);
            return;
        }
}

SceneObject* CardCarousel::GetCard(const std::string& target) const {
    for (const Ref<CardCarouselItem>& card : cards)
        if (card && (EnumName(card->SType()) == target || EnumName(card->EType()) == target)) return &card->Owner();
    return nullptr;
}

void CardCarousel::SetStart() {
    if (const PlayerDataObject* profile = GameManager::Profile()) GoToItem(profile->CarouselTarget.value_or(""));
}

void CardCarousel::SetCardAsFirst(KeltoType stype) {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->SType() == stype && cards[i]->EType() == SpecialEventType::None) {
            // The reference is copied out before the erase, which would otherwise take it along.
            // The other cards keep their order: A, B, C with C chosen becomes C, A, B. Places
            // noted earlier are then out of date, which is why the loop ends here.
            Ref<CardCarouselItem> card = cards[i];
            cards.erase(cards.begin() + static_cast<long>(i));
            cards.insert(cards.begin(), card);
            return;
        }
}

void CardCarousel::HighlightSelected() {
    auto* arrows = FirstTimeFlowHighlighter::Instance();
    if (!arrows) return;
    arrows->ResetHighlight();
    arrows->Highlight(GetCard("Football"), -1, 0, 10);
}

void CardCarousel::OnEnable() {
    RingViewBehavior::OnEnable();
    // Puts the parent straight at the height where a finished minimizing leaves it, half of
    // MaxSize below 0, in case the resize did not get to its end.
    if (isMinimized && Owner().Parent()) {
        Vec3 p = Owner().Parent()->LocalPosition();
        p.y = static_cast<float>(MaxSize) * -0.5f;
        Owner().Parent()->SetLocalPosition(p);
    }
    Start(BackgroundRoutine());
    if (_listCreated) UpdateCardStates();
}

Routine CardCarousel::BackgroundRoutine() {
    for (;;) {
        // Runs on unscaled time, so the backdrop keeps up even if game time is slowed or stopped.
        // It is set again every 0.6 seconds, also when the selection has not changed.
        if (timeUntilBGChange <= 0) {
            const int c = CurrentItem();
            if (c >= 0 && c < static_cast<int>(cards.size()) && cards[c])
                if (auto* backdrop = MenuBackgroundScript::Instance())
                    backdrop->SetBackground(cards[c]->SType(), cards[c]->EType());
            timeUntilBGChange = BackgroundEvery;
        }
        timeUntilBGChange -= Time::UnscaledDelta();
        co_await NextFrame();
    }
}

void CardCarousel::Minimize() {
    if (!Owner().ActiveInHierarchy() || isMinimized) return;
    // Set before UpdateCardStates, which reads it to decide whether the neighbours keep their
    // titles. Maximize depends on the same order.
    isMinimized = true;
    UpdateCardStates();
    if (_currentObject)
        if (auto* card = _currentObject->Get<CardCarouselItem>()) card->Shorten(ResizeSeconds, false);
    Start(Resize(MinSize, MinimizedOpacity));
}

void CardCarousel::Maximize() {
    if (!Owner().ActiveInHierarchy() || !isMinimized) return;
    isMinimized = false;
    UpdateCardStates();
    Start(Resize(MaxSize, FullOpacity));
    if (_currentObject)
        if (auto* card = _currentObject->Get<CardCarouselItem>()) card->Heighten(ResizeSeconds, false);
}

void CardCarousel::OnClickFlipFlop() {
    if (flipFlop)
        Minimize();
    else
        Maximize();
    flipFlop = !flipFlop;
}

Routine CardCarousel::Resize(int target, float opacity) {
    // targetSize names the resize in force. When a later call sets another target, the older
    // routine sees the difference on its next pass and ends, so the two do not fight over the
    // height.
    targetSize = target;
    currentSize = static_cast<int>(ringHeight);
    const float startOpacity = minObjectOpacity, startHeight = ringHeight;
    SceneObject* parent = Owner().Parent();
    const float startY = parent ? parent->LocalPosition().y : 0;
    // A growing ring brings its parent to 0, a shrinking one to half of MaxSize below it: with a
    // MaxSize of 200, that is -100.
    const float goalY = currentSize < target ? 0.f : static_cast<float>(MaxSize) * -0.5f;
    float t = 0;
    for (;;) {
        if (targetSize != target) co_return;
        // Whole numbers are compared because the curve seldom lands exactly on the target: 100.7
        // already counts as 100 and is then set to it exactly.
        if (static_cast<int>(ringHeight) == target) {
            ringHeight = static_cast<float>(target);
            if (parent) {
                Vec3 p = parent->LocalPosition();
                p.y = goalY;
                parent->SetLocalPosition(p);
            }
            co_return;
        }
        // `t` is in seconds, and the curve gives the share of the way covered: from 200 to 100, a
        // share of 0.25 means 175. The curve must bring the height to the target, as the loop has
        // no time limit of its own.
        const float k = MinimizingCurve.Evaluate(t);
        ringHeight = startHeight + (static_cast<float>(target) - startHeight) * k;
        if (parent) {
            Vec3 p = parent->LocalPosition();
            p.y = startY + (goalY - startY) * k;
            parent->SetLocalPosition(p);
        }
        minObjectOpacity = startOpacity + (opacity - startOpacity) * k;
        t += Time::UnscaledDelta();
        co_await EndOfFrame();
    }
}

}  // namespace kelto
