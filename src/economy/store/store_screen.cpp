/*
 * Builds the store as a mosaic of pack slots, opens one slot at a time over its neighbours, and
 * swaps a slot's pack for its backup when it can no longer be bought. Entering the menu calls
 * `OpenSlots`; the first call runs `Init`, which picks a purchasable pack for each layout point,
 * makes a slot of the fitting shape and places it. A slot animates itself, but tells the shop
 * through `SetActiveSlot` which one is open, so that opening another closes it. Bought packs and
 * ended offers arrive as events and lead to `SwitchSequence`. Most of the work runs in coroutines
 * over several frames, so references are checked again after waits.
 */
#include "economy/store/store_screen.h"
#include "core/game_phase.h"

#include <array>
#include <set>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/store/iap_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_background.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/toggled_element.h"
#include "ui/elements/animated_element.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_ENUM(IAPPackID, BasketballGirl, SoccerBoy, FootballRhino, GolfTiger, HockeyDude, CoinPack, TicketPack, Zenko,
           StarterPack, ClassicPack, CoinRecruit, CoinTalent, CoinChallenger, CoinLegend, CoinMaster, CoinContender,
           TicketRefill, TicketMax20, CoinChampion, SkinPack1, SoccerSkinPack1);
KELTO_ENUM(IAPSlotSize, Small, Wide, Tall, Large);
KELTO_STRUCT(AnchorPoints);
KELTO_DATA(IapLayoutScriptable);
KELTO_DATA(IAPShopPackPrefabsScriptable);
KELTO_COMPONENT(IapShopElement);
KELTO_COMPONENT(AnimatedIAPShopElement);
KELTO_COMPONENT(HidableIAPShopElement);
KELTO_COMPONENT(PackContentsLabel);
KELTO_COMPONENT(IAPSlot);
KELTO_COMPONENT(NewIAPShop);
KELTO_COMPONENT(NewIAPMenu);

namespace {

// Entering the store at this phase moves the profile to the next number, so the phase after it has
// to stay the one that means the store was visited.
constexpr int StorePhase = GamePhase::StoreTab;
// These are sort orders for slots with a canvas. For slots without one, `SetSorting` only compares
// against `OpenOrder` to tell open from resting, so the two values must stay different.
constexpr int RestingOrder = 5, OpenOrder = 10;

// Without a localization manager the result is the key, a space and the value, so a contents line
// still shows its number.
std::string Formatted(std::string_view key, const std::string& value) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->GetFormattedString(key, {value}) : std::string(key) + " " + value;
}

/// 120000 as "120 000": the digits in groups of three.
std::string Grouped(int amount) {
    // Spaces go in from the right, so each insertion leaves the positions still to come unchanged.
    // 1234567 has seven digits: a space at 4 gives "1234 567", then one at 1 gives "1 234 567".
    // With 120000 the positions are 3 and then 0, where the loop stops before a leading space. The
    // amount is expected to be positive, since a minus sign would be counted as a digit.
    std::string digits = std::to_string(amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), " ");
    return digits;
}

}  // namespace

void AnchorPoints::Describe(Type<AnchorPoints>& type) {
    type.Field("_minX", &AnchorPoints::_minX)
        .Field("_maxX", &AnchorPoints::_maxX)
        .Field("_minY", &AnchorPoints::_minY)
        .Field("_maxY", &AnchorPoints::_maxY)
        .Field("_weight", &AnchorPoints::_weight);
}

void IapLayoutScriptable::Describe(Type<IapLayoutScriptable>& type) {
    type.Field("_anchorPoints", &IapLayoutScriptable::_anchorPoints);
}

void IAPShopPackPrefabsScriptable::Describe(Type<IAPShopPackPrefabsScriptable>& type) {
    type.Field("_iapPackID", &IAPShopPackPrefabsScriptable::_iapPackID)
        .Field("_info", &IAPShopPackPrefabsScriptable::_info)
        .Field("_small", &IAPShopPackPrefabsScriptable::_small)
        .Field("_wide", &IAPShopPackPrefabsScriptable::_wide)
        .Field("_tall", &IAPShopPackPrefabsScriptable::_tall)
        .Field("_large", &IAPShopPackPrefabsScriptable::_large)
        .Field("_dynamic", &IAPShopPackPrefabsScriptable::_dynamic)
        .Field("_backupPack", &IAPShopPackPrefabsScriptable::_backupPack);
}

// The result is null when the pack has no template for that shape. `MakeSlot` reports this and
// leaves the place empty; no other shape is tried.
const Template* IAPShopPackPrefabsScriptable::ForSize(IAPSlotSize size) const {
    switch (size) {
        case IAPSlotSize::Small: return _small;
        case IAPSlotSize::Wide: return _wide;
        case IAPSlotSize::Tall: return _tall;
        case IAPSlotSize::Large: return _large;
    }
    return nullptr;
}

// Effects and decorations.

void IapShopElement::Describe(Type<IapShopElement>&) {}

void AnimatedIAPShopElement::Describe(Type<AnimatedIAPShopElement>& type) {
    type.Field("_animation", &AnimatedIAPShopElement::_animation);
}

// The running loop is stopped before a new one starts, so enabling twice does not leave two loops
// moving the same object. The object is switched on first and stays on when the effect is
// disabled.
void AnimatedIAPShopElement::EnableIAPShopElement() {
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    Stop(_animationRoutine);
    if (_animation) _animationRoutine = Start(Loop());
}

void AnimatedIAPShopElement::DisableIAPShopElement() {
    Stop(_animationRoutine);
}

// The wait for a frame after each pass matters for an animation that ends at once: without it the
// loop would spin within a single frame and never return.
Routine AnimatedIAPShopElement::Loop() {
    while (_animation) {
        Routine once = _animation->AnimationRoutine(Ref<SceneObject>(Owner()), 0, {});
        co_await once;
        co_await NextFrame();
    }
}

void HidableIAPShopElement::Describe(Type<HidableIAPShopElement>& type) {
    type.Field("_inAnimation", &HidableIAPShopElement::_inAnimation)
        .Field("_outAnimation", &HidableIAPShopElement::_outAnimation)
        .Field("_idleAnimation", &HidableIAPShopElement::_idleAnimation);
}

// What a pack holds.

void PackContentsLabel::Describe(Type<PackContentsLabel>& type) {
    type.Field("_text", &PackContentsLabel::_text).Field("_sku", &PackContentsLabel::_sku);
}

// `sku_custom` leaves the label alone, so a text set through `Show` by the shop or a dialog is not
// overwritten at start. For a named pack, a missing manager empties the label.
void PackContentsLabel::OnStart() {
    if (_sku == SKUEnum::sku_custom) return;
    const IAPManager* manager = IAPManager::Instance();
    Show(manager ? manager->Find(EnumName(_sku)) : nullptr);
}

// Gives one line per kind of content, in a fixed order, for each content object of the pack.
// Content with one car and 5000 coins gives the car's name and then the coin line with "5 000".
// Counts of zero and empty lists give no line, and contents are not added up: two objects with
// coins make two lines.
std::vector<std::string> PackContentsLabel::Lines(const IAPInfo& pack) {
    std::vector<std::string> lines;
    const GameManager* game = GameManager::Instance();
    for (const IAPContent* content : pack.ContentPackage()) {
        if (!content) continue;
        for (CarID car : content->Cars()) {
            // A car the catalogue does not know, or any car while there is no game manager,
            // appears under its enum name, so the line is not lost.
            const CatalogueCar* entry = game ? game->GetCar(static_cast<int>(car)) : nullptr;
            lines.push_back(entry ? LocalizationManager::Text(entry->LocalizationKey()) : EnumName(car));
        }
        if (!content->Levels().empty())
            lines.push_back(Formatted("pack_x_arenas", std::to_string(content->Levels().size())));
        if (!content->SkinIDs().empty())
            lines.push_back(Formatted("pack_x_skin_sets", std::to_string(content->SkinIDs().size())));
        if (content->Coins() > 0) lines.push_back(Formatted("pack_x_coins", Grouped(content->Coins())));
        if (content->Tickets() > 0) lines.push_back(Formatted("pack_x_tickets", std::to_string(content->Tickets())));
        if (content->MaxTickets() > 0)
            lines.push_back(Formatted("pack_x_max_tickets", std::to_string(content->MaxTickets())));
        // The refill gets a line of its own only when the same content raises no maximum;
        // otherwise the line about the maximum stands for both.
        if (content->RefillTickets() && content->MaxTickets() == 0)
            lines.push_back(LocalizationManager::Text("pack_ticket_refill_line"));
        if (content->FreeSpins() > 0)
            lines.push_back(Formatted("pack_x_free_spins", std::to_string(content->FreeSpins())));
        if (content->Energy() > 0) lines.push_back(Formatted("pack_x_energy", std::to_string(content->Energy())));
    }
    return lines;
}

// Writes to the named label, or to the text on the same object when none is named. A null pack
// clears the text, so no contents of an earlier pack stay behind.
void PackContentsLabel::Show(const IAPInfo* pack) {
    Text* text = _text ? _text.Get() : Get<Text>();
    if (!text) return;
    std::string joined;
    if (pack)
        for (const std::string& line : Lines(*pack)) joined += (joined.empty() ? "" : "\n") + line;
    text->SetText(joined);
}

// A slot.

void IAPSlot::Describe(Type<IAPSlot>& type) {
    type.Field("_iapPackID", &IAPSlot::_iapPackID)
        .Field("_inDelayBetweenElements", &IAPSlot::_inDelayBetweenElements)
        .Field("_outDelayBetweenElements", &IAPSlot::_outDelayBetweenElements)
        .Field("_playInAnimationsParallel", &IAPSlot::_playInAnimationsParallel)
        .Field("_playOutAnimationsParallel", &IAPSlot::_playOutAnimationsParallel)
        .Field("prices", &IAPSlot::prices)
        .Field("interactions", &IAPSlot::interactions)
        .Field("_inEasing", &IAPSlot::_inEasing)
        .Field("_outEasing", &IAPSlot::_outEasing)
        .Field("_inAnimationLength", &IAPSlot::_inAnimationLength)
        .Field("_outAnimationLength", &IAPSlot::_outAnimationLength)
        .Field("_allowInteractionWhileAnimating", &IAPSlot::_allowInteractionWhileAnimating)
        .Field("offsetMin", &IAPSlot::offsetMin)
        .Field("offsetMax", &IAPSlot::offsetMax)
        .Operation("OnIAPPackOnClick", &IAPSlot::OnIAPPackOnClick)
        .Operation("CloseIAPSlot", &IAPSlot::CloseIAPSlot);
}

// The lists are gathered once, and children added later are not in them. `OnStart`, `Expand` and
// `Collapse` each call this, because a slot may be opened or closed before its start has run.
void IAPSlot::Collect() {
    if (_collected) return;
    _collected = true;
    // An animated element on the slot's own object is left out. The elements in this list are
    // switched off while the slot is closed, and with the root among them the whole slot would
    // vanish.
    for (AnimatedElement* element : Owner().GetAllInChildren<AnimatedElement>(true))
        if (&element->Owner() != &Owner()) _uiElements.emplace_back(element);
    for (IapShopElement* element : Owner().GetAllInChildren<IapShopElement>(true))
        _iapShopElements.emplace_back(element);
    for (HidableIAPShopElement* element : Owner().GetAllInChildren<HidableIAPShopElement>(true))
        _hidableElements.emplace_back(element);
    for (ToggledElement* element : Owner().GetAllInChildren<ToggledElement>(true))
        _toggledElements.emplace_back(element);
}

void IAPSlot::OnStart() {
    Collect();
    // The open slot's large picture is the pack's own.
    SceneObject* big = Owner().Find("BigPicture");
    SceneObject* small = Owner().Find("Picture");
    // The small picture is copied only into an empty large one, so a sprite the template sets for
    // the open slot is kept.
    if (auto* image = big ? big->Get<UiImage>() : nullptr; image && image->sprite.empty() && small)
        if (auto* own = small->Get<UiImage>()) image->sprite = own->sprite;
    // The details show only while the slot is open.
    if (!_isSlotActive)
        for (const Ref<AnimatedElement>& element : _uiElements)
            if (element) element->Owner().SetActive(false);
    // The order follows the current state instead of assuming rest, since the slot may already
    // have been opened by the time it starts.
    SetSorting(_isSlotActive ? OpenOrder : RestingOrder);
}

// A slot with a canvas of its own sorts by it; one without draws over its neighbours as the last of them while it
// is open, and goes back to its place when it closes.
void IAPSlot::SetSorting(int order) {
    if (auto* canvas = Get<Canvas>()) {
        canvas->sortOrder = order;
        return;
    }
    SceneObject* parent = Owner().Parent();
    if (!parent) return;
    if (order == OpenOrder) {
        // The resting place is stored only while none is held, so a second opening does not record
        // the last place as the resting one. A slot at index 2 among six stores 2 and moves to 5;
        // closing puts it back at 2 and resets the store to -1.
        if (_restingSibling < 0) _restingSibling = Owner().SiblingIndex();
        Owner().SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
    } else if (_restingSibling >= 0) {
        Owner().SetSiblingIndex(_restingSibling);
        _restingSibling = -1;
    }
}

// Keeps the resting anchors and offsets, which `Expand` starts from and `Collapse` returns to, and
// turns the offsets into a size and a position. With offsets of 10 and -10 on both axes and a
// centred pivot, `sizeDelta` is -20 and the position is 10 + (-20 * 0.5) = 0: the slot stays
// centred between its anchors and is 10 smaller on each side. Without a `RectTransform` nothing is
// stored.
void IAPSlot::SetAnchorPoints(const AnchorPoints& points, Vec2 offsetMinimum, Vec2 offsetMaximum) {
    auto* rect = Get<RectTransform>();
    if (!rect) return;
    anchorMin = {points._minX, points._minY};
    anchorMax = {points._maxX, points._maxY};
    restingOffsetMin = offsetMinimum;
    restingOffsetMax = offsetMaximum;
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = offsetMaximum - offsetMinimum;
    rect->anchoredPosition = offsetMinimum + Vec2{rect->sizeDelta.x * rect->pivot.x, rect->sizeDelta.y * rect->pivot.y};
}

// One tap handler serves both directions. Taps during an animation are dropped unless content
// allows them; if it does, the running animation is stopped and the opposite one starts, because
// `_isSlotActive` flips at the start of each.
void IAPSlot::OnIAPPackOnClick() {
    if (!_allowInteractionWhileAnimating && !_canInteract) return;
    Stop(_animationRoutine);
    _animationRoutine = Start(_isSlotActive ? Collapse() : Expand());
}

// Unlike a tap, this does not ask `_canInteract`: it cuts off a running animation and opens the
// slot.
void IAPSlot::OpenIAPSlot() {
    Stop(_animationRoutine);
    _animationRoutine = Start(Expand());
}

// A slot on screen closes with its animation. One that is inactive in the hierarchy is put to rest
// within this call, without waiting for frames.
void IAPSlot::CloseIAPSlot() {
    Stop(_animationRoutine);
    if (Owner().ActiveInHierarchy()) {
        _animationRoutine = Start(Collapse());
        return;
    }
    // Not on screen: straight back to rest.
    _isSlotActive = false;
    SetIAPShopElementsActive(false);
    for (const Ref<AnimatedElement>& element : _uiElements)
        if (element) element->Owner().SetActive(false);
    for (const Ref<HidableIAPShopElement>& element : _hidableElements)
        if (element) element->Owner().SetActive(true);
    // The values go in as both x anchors and then both y anchors, while the vectors hold x and y
    // together. The trailing weight of 0 has no effect, as `SetAnchorPoints` does not read it.
    SetAnchorPoints({anchorMin.x, anchorMax.x, anchorMin.y, anchorMax.y, 0}, restingOffsetMin, restingOffsetMax);
    SetSorting(RestingOrder);
    if (auto* shop = Owner().GetInParent<NewIAPShop>(); shop && shop->ActiveSlot() == this)
        shop->SetActiveSlot(nullptr);
    _canInteract = true;
}

// Stops what the slot is doing and hands the closing routine to the caller, who has to await it.
// `SwitchSequence` uses this to replace the slot only after it has shrunk.
Routine IAPSlot::GetCloseSlotRoutine() {
    Stop(_animationRoutine);
    return Collapse();
}

void IAPSlot::SetIAPShopElementsActive(bool active) {
    for (const Ref<IapShopElement>& element : _iapShopElements) {
        if (!element) continue;
        if (active)
            element->EnableIAPShopElement();
        else
            element->DisableIAPShopElement();
    }
}

// Opens in a fixed order: the slot comes to the front, the other open slot is told to close, the
// slot grows, its details arrive, and then effects and toggles start. Taps are accepted again only
// at the end, so the steps do not mix with a closing unless content allows interaction while
// animating.
Routine IAPSlot::Expand() {
    Collect();
    _canInteract = false;
    _isSlotActive = true;
    SetSorting(OpenOrder);
    if (auto* shop = Owner().GetInParent<NewIAPShop>()) {
        // The other slot is closed before this one is registered. If it closes within the call it
        // clears the shop's active slot, and the next line then sets this one; in the reverse
        // order the new entry could not be told apart from the old.
        if (IAPSlot* other = shop->ActiveSlot(); other && other != this) other->CloseIAPSlot();
        shop->SetActiveSlot(this);
    }
    for (const Ref<HidableIAPShopElement>& element : _hidableElements)
        if (element) element->Owner().SetActive(false);
    auto* rect = Get<RectTransform>();
    // The anchors start from where they stand and not from the resting values, so a slot reopened
    // halfway through its closing grows on from there instead of jumping back.
    const Vec2 fromMin = rect ? rect->anchorMin : anchorMin, fromMax = rect ? rect->anchorMax : anchorMax;
    // `offsetMin` and `offsetMax` are added to anchors, so they are fractions and not lengths.
    // With 0.05 and -0.05 on both axes the open slot spans the anchors 0.05 to 0.95.
    const Vec2 toMin = Vec2{0, 0} + offsetMin, toMax = Vec2{1, 1} + offsetMax;
    const Vec2 fromOffsetMin = restingOffsetMin, fromOffsetMax = restingOffsetMax;
    // The pose is written before the end is tested, so the last pass lands exactly on the target.
    // With a length of 0.5 and frames of 0.2, t runs 0, 0.2, 0.4, 0.6 and progress 0, 0.4, 0.8, 1.
    // A length of zero or less finishes in the first pass without waiting for a frame.
    for (float t = 0;; t += Time::Delta()) {
        const float progress = _inAnimationLength > 0 ? std::min(t / _inAnimationLength, 1.f) : 1.f;
        const float step = _inEasing.Evaluate(progress);
        if (rect) {
            rect->anchorMin = fromMin + (toMin - fromMin) * step;
            rect->anchorMax = fromMax + (toMax - fromMax) * step;
            // The resting offsets fade out as the slot grows: at a step of 0.25, an offset of 10
            // is down to 7.5, and at 1 only the anchors decide the size.
            const Vec2 oMin = fromOffsetMin * (1 - step), oMax = fromOffsetMax * (1 - step);
            rect->sizeDelta = oMax - oMin;
            rect->anchoredPosition = oMin + Vec2{rect->sizeDelta.x * rect->pivot.x, rect->sizeDelta.y * rect->pivot.y};
        }
        if (progress >= 1) break;
        co_await NextFrame();
    }
    // The details are awaited, so effects and toggles begin only when the arrival sequence is
    // over.
    co_await ElementsIn();
    SetIAPShopElementsActive(true);
    for (const Ref<ToggledElement>& element : _toggledElements)
        if (element) element->ToggleElement(true);
    _canInteract = true;
}

// Reverses `Expand`: effects stop first, the details leave, the slot shrinks, and only then do the
// hidden parts and the resting order come back. `_isSlotActive` drops at the very start, so code
// that asks during the animation already sees the slot as closed.
Routine IAPSlot::Collapse() {
    Collect();
    _canInteract = false;
    _isSlotActive = false;
    SetIAPShopElementsActive(false);
    // In parallel the slot shrinks while the details leave. Otherwise it waits for `ElementsOut`,
    // which covers the delays between elements but not the animations themselves, as those are
    // started without being awaited.
    if (_playOutAnimationsParallel) {
        Start(ElementsOut());
    } else {
        co_await ElementsOut();
    }
    auto* rect = Get<RectTransform>();
    const Vec2 fromMin = rect ? rect->anchorMin : anchorMin, fromMax = rect ? rect->anchorMax : anchorMax;
    for (float t = 0;; t += Time::Delta()) {
        const float progress = _outAnimationLength > 0 ? std::min(t / _outAnimationLength, 1.f) : 1.f;
        const float step = _outEasing.Evaluate(progress);
        if (rect) {
            rect->anchorMin = fromMin + (anchorMin - fromMin) * step;
            rect->anchorMax = fromMax + (anchorMax - fromMax) * step;
            // Here the offsets grow with the step, from nothing at 0 to their full resting values
            // at 1, so the slot ends exactly where `SetAnchorPoints` put it.
            const Vec2 oMin = restingOffsetMin * step, oMax = restingOffsetMax * step;
            rect->sizeDelta = oMax - oMin;
            rect->anchoredPosition = oMin + Vec2{rect->sizeDelta.x * rect->pivot.x, rect->sizeDelta.y * rect->pivot.y};
        }
        if (progress >= 1) break;
        co_await NextFrame();
    }
    for (const Ref<HidableIAPShopElement>& element : _hidableElements)
        if (element) element->Owner().SetActive(true);
    SetSorting(RestingOrder);
    // The shop is cleared only if it still names this slot. When another slot's opening caused
    // this closing, the shop already names the new one by now, and clearing it would lose track of
    // the open slot.
    if (auto* shop = Owner().GetInParent<NewIAPShop>(); shop && shop->ActiveSlot() == this)
        shop->SetActiveSlot(nullptr);
    for (const Ref<ToggledElement>& element : _toggledElements)
        if (element) element->ToggleElement(false);
    _canInteract = true;
}

Routine IAPSlot::ElementsIn() {
    // Arrivals are counted on the slot: a callback outlives neither it nor this run of the sequence.
    const int run = ++_elementsRun;
    // The count starts again with each run. A callback from an interrupted run still carries the
    // old run number and is ignored, so it cannot end the new wait early.
    _elementsArrived = 0;
    int started = 0;
    for (const Ref<AnimatedElement>& element : _uiElements) {
        if (!element) continue;
        element->Owner().SetActive(true);
        TweenCallbacks callbacks;
        callbacks.onComplete = [self = Ref<IAPSlot>(this), run] {
            if (self && self->_elementsRun == run) ++self->_elementsArrived;
        };
        std::optional<Routine> in = element->GetInAnimation(0, callbacks);
        // An element without an in animation, or one that is not showing, will not report its own
        // arrival, so it is counted here. Without this the wait at the end would not finish in
        // parallel mode.
        if (!in || !element->Owner().ActiveInHierarchy()) {
            ++_elementsArrived;
        } else if (_playInAnimationsParallel) {
            element->Start(std::move(*in));
        } else {
            // In sequential mode each element is awaited before the next one is switched on, so
            // the count of arrivals is not needed there.
            Routine waited = std::move(*in);
            co_await waited;
        }
        ++started;
        if (_inDelayBetweenElements > 0) co_await Seconds(_inDelayBetweenElements);
    }
    // Only elements that still exist are counted as expected. With three elements of which one has
    // no animation, `_elementsArrived` already includes that one, and the wait ends after two
    // callbacks.
    _elementsExpected = started;
    if (_playInAnimationsParallel) co_await Until([this] { return _elementsArrived >= _elementsExpected; });
}

// Each element is switched off when its own out animation completes, while the loop moves on after
// the delay. The callback holds a reference to the object and tests it, because the slot may be
// destroyed before the animation ends.
Routine IAPSlot::ElementsOut() {
    for (const Ref<AnimatedElement>& element : _uiElements) {
        if (!element) continue;
        TweenCallbacks callbacks;
        Ref<SceneObject> object(element->Owner());
        callbacks.onComplete = [object] {
            if (object) object->SetActive(false);
        };
        // One that is not showing goes at once.
        std::optional<Routine> out;
        if (element->Owner().ActiveInHierarchy()) out = element->GetOutAnimation(0, callbacks);
        if (out) {
            element->Start(std::move(*out));
        } else {
            element->Owner().SetActive(false);
        }
        if (_outDelayBetweenElements > 0) co_await Seconds(_outDelayBetweenElements);
    }
}

// The mosaic.

void NewIAPShop::Describe(Type<NewIAPShop>& type) {
    type.Field("_layout", &NewIAPShop::_layout)
        .Field("_slotPaddingTop", &NewIAPShop::_slotPaddingTop)
        .Field("_slotPaddinBottom", &NewIAPShop::_slotPaddinBottom)
        .Field("_slotPaddingRight", &NewIAPShop::_slotPaddingRight)
        .Field("_slotPaddingLeft", &NewIAPShop::_slotPaddingLeft)
        .Field("_slotInAnimation", &NewIAPShop::_slotInAnimation)
        .Field("_slotOutAnimation", &NewIAPShop::_slotOutAnimation)
        .Field("delayBetweenSlots", &NewIAPShop::delayBetweenSlots)
        .Field("_iapPackInfos", &NewIAPShop::_iapPackInfos)
        .Field("_requestedIAPS", &NewIAPShop::_requestedIAPS);
}

// Sorts by area first and by shape second. A point 1 wide and 0.5 high has an area of 0.5 and is
// Large; 1 by 0.25 is Wide and 0.25 by 1 is Tall. An exact square of 0.5 by 0.5 reaches the middle
// range but is neither wider nor higher, so it is Small, as is anything under 0.25, however
// stretched.
IAPSlotSize NewIAPShop::CalculateSize(const AnchorPoints& points) {
    const float width = points._maxX - points._minX, height = points._maxY - points._minY;
    const float area = width * height;
    if (area >= 0.5f) return IAPSlotSize::Large;
    if (area >= 0.25f) {
        if (width > height) return IAPSlotSize::Wide;
        if (width < height) return IAPSlotSize::Tall;
    }
    return IAPSlotSize::Small;
}

// The map is filled by `Init`, so before that the list itself is searched. Both give the same
// answer for a repeated id, because `emplace` keeps the first entry and the search stops at it.
const IAPShopPackPrefabsScriptable* NewIAPShop::Pack(IAPPackID id) const {
    if (auto found = _iapPacks.find(id); found != _iapPacks.end()) return found->second;
    for (const IAPShopPackPrefabsScriptable* pack : _iapPackInfos)
        if (pack && pack->_iapPackID == id) return pack;
    return nullptr;
}

// More than a question: for a pack that can be bought it also marks the bundle as seen, so it
// should be asked only about packs that are to be shown. A pack without store info has nothing to
// sell and counts as available, as does an unknown id, which `MakeSlot` then reports. Without a
// manager, a pack with info is unavailable.
bool NewIAPShop::PackAvailable(IAPPackID id) {
    const IAPShopPackPrefabsScriptable* pack = Pack(id);
    if (!pack || !pack->_info) return true;
    IAPManager* manager = IAPManager::Instance();
    const std::string sku = pack->_info->SkuText();
    if (!manager || !manager->CanPurchaseProduct(sku)) return false;
    manager->SawBundle(sku);
    return true;
}

// Walks from backup to backup until one is available. If A and B are gone and C can be bought, A
// leads to C. The walk also ends at a pack without a backup, which is returned even though it is
// unavailable, so the place still gets a slot. If A and B name each other, `seen` holds A when B
// points back to it; the walk logs this and stays at B.
IAPPackID NewIAPShop::FollowBackups(IAPPackID id) {
    std::set<IAPPackID> seen;
    while (!PackAvailable(id)) {
        seen.insert(id);
        const IAPShopPackPrefabsScriptable* pack = Pack(id);
        if (!pack || !pack->_backupPack) break;
        if (seen.contains(pack->_backupPack->_iapPackID)) {
            Log::Error("The store's backups of " + EnumName(id) + " come round again; it stays");
            break;
        }
        id = pack->_backupPack->_iapPackID;
    }
    return id;
}

// The flag keeps the observers from being added twice. The check of the stock follows because
// events raised while the shop was disabled did not reach it.
void NewIAPShop::OnEnable() {
    if (!_observing) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::ItemBought);
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::IAPTimeEnded);
        _observing = true;
    }
    CheckAvailabilityOfCurrentStock();
}

void NewIAPShop::OnDisable() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::ItemBought);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::IAPTimeEnded);
    _observing = false;
}

// A purchase leads to a check of the whole stock, whichever pack was bought. An ended offer names
// its pack, and the payload must be exactly a `std::string`: for any other type the cast gives
// null and the event is ignored.
void NewIAPShop::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoEvents::ItemBought)) {
        CheckAvailabilityOfCurrentStock();
    } else if (event.EventName == EnumName(NBKeltoEvents::IAPTimeEnded)) {
        if (const auto* sku = std::any_cast<std::string>(&event.EventObject)) ItemNowUnavailable(*sku);
    }
}

// Looks at direct children only and returns them in sibling order, which is also the order in
// which they open and close. A slot without a canvas is moved to the end while it is open, so a
// position in this list is not the slot's place in the layout.
std::vector<IAPSlot*> NewIAPShop::Slots(bool includeInactive) const {
    std::vector<IAPSlot*> slots;
    for (SceneObject* child : Owner().Children())
        if (auto* slot = child->Get<IAPSlot>(); slot && (includeInactive || child->ActiveSelf())) slots.push_back(slot);
    return slots;
}

// Makes the slot and connects its buttons, prices and contents, but does not position it; `Place`
// has to follow. It returns null, with a log entry, when the pack or its shape is missing or the
// template has no `IAPSlot`.
IAPSlot* NewIAPShop::MakeSlot(IAPPackID id, IAPSlotSize size) {
    const IAPShopPackPrefabsScriptable* pack = Pack(id);
    const Template* shape = pack ? pack->ForSize(size) : nullptr;
    if (!shape) {
        Log::Error("The store has no " + EnumName(size) + " slot for " + EnumName(id));
        return nullptr;
    }
    SceneObject& object = Assets::Instantiate(*shape, {}, &Owner());
    auto* slot = object.Get<IAPSlot>();
    if (!slot) {
        Log::Error("A store slot template carries no IAPSlot: " + EnumName(id));
        // The object was already created under the shop, so it is destroyed here; otherwise it
        // would stay as a child that `Slots` does not find.
        SceneObject::Destroy(object);
        return nullptr;
    }
    if (const IAPInfo* info = pack->_info) {
        const std::string sku = info->SkuText();
        // This text is what `SetActiveSlot` reports when the slot is opened. A pack with store
        // info uses its SKU, one without uses the name of its id.
        slot->SetSlotDataInfo(sku);
        for (const Ref<Button>& button : slot->Interactions()) {
            if (!button) continue;
            // The SKU and the name are captured by value, because both locals are gone by the time
            // of a tap. The event carries the same pair as `IAPSlotDirectBuy::Buy`, with
            // "NewStore" as the location.
            button->onClick.Add(*slot, [sku, name = object.Name()] {
                Log::Info("Pressed Button: " + name);
                NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::BuyItem, std::array<std::string, 2>{sku, "NewStore"});
                AnalyticsManager::LogEventProduct("NewStore", AnalyticsManager::ProductStateEnum::PurchaseStarted, sku);
            });
        }
        for (const Ref<Text>& price : slot->Prices())
            if (price) price->SetText(IAPManager::priceError);
        for (PackContentsLabel* contents : object.GetAllInChildren<PackContentsLabel>(true)) contents->Show(info);
    } else {
        // Without store info there is nothing to ask for, so a tap is only logged and no `BuyItem`
        // is raised.
        slot->SetSlotDataInfo(EnumName(id));
        for (const Ref<Button>& button : slot->Interactions())
            if (button) button->onClick.Add(*slot, [name = object.Name()] { Log::Info("Pressed Button: " + name); });
    }
    return slot;
}

// The index is kept on the slot because sibling positions change, both when a slot opens and when
// a replacement is added. `SwitchSequence` reads it back to find the layout point. An index beyond
// the layout is still stored, but the slot keeps its template's anchors.
void NewIAPShop::Place(IAPSlot& slot, int index) {
    slot.SetSlotID(index);
    if (!_layout || index >= static_cast<int>(_layout->Points().size())) return;
    // Left and bottom form the minimum offset, right and top the maximum. As the maximum is
    // measured from the upper anchor, a gap on the right or at the top needs a negative padding.
    slot.SetAnchorPoints(_layout->Points()[static_cast<size_t>(index)], {_slotPaddingLeft, _slotPaddinBottom},
                         {_slotPaddingRight, _slotPaddingTop});
}

// Runs its work once; the two flags turn away a second call during or after it.
Routine NewIAPShop::Init() {
    if (_initialized || _initializing) co_return;
    _initializing = true;
    _iapPacks.clear();
    for (const IAPShopPackPrefabsScriptable* pack : _iapPackInfos)
        if (pack) _iapPacks.emplace(pack->_iapPackID, pack);
    if (_layout) {
        const std::vector<AnchorPoints>& points = _layout->Points();
        // The shorter of the two lists decides: six points with four requested packs give four
        // slots. A slot that cannot be made leaves its point empty, and the others keep their own
        // index.
        for (size_t i = 0; i < points.size() && i < _requestedIAPS.size(); ++i)
            if (IAPSlot* slot = MakeSlot(FollowBackups(_requestedIAPS[i]), CalculateSize(points[i])))
                Place(*slot, static_cast<int>(i));
    }
    // Has to be set before `OpenSlots` below, which would otherwise take the shop for an unbuilt
    // one and start `Init` again instead of the opening.
    _initialized = true;
    _initializing = false;
    HideSlots();
    OpenSlots();
    co_await NextFrame();
}

// The first call only starts `Init`, which calls back here when the slots exist. Later calls cut
// off a running opening or closing and start afresh.
void NewIAPShop::OpenSlots() {
    if (!_initialized) {
        Start(Init());
        return;
    }
    Stop(_animationRoutine);
    _animationRoutine = Start(OpenSequence());
}

void NewIAPShop::CloseSlots() {
    Stop(_animationRoutine);
    _animationRoutine = Start(CloseSequence());
}

void NewIAPShop::HideSlots() {
    for (IAPSlot* slot : Slots(true)) slot->Owner().SetActive(false);
}

// Holds references instead of plain pointers, because a slot may be replaced during the delays;
// each one is tested before use. All slots are scaled to zero before the first appears, so those
// still waiting do not show at full size.
Routine NewIAPShop::OpenSequence() {
    std::vector<Ref<IAPSlot>> slots;
    for (IAPSlot* slot : Slots(true)) slots.emplace_back(slot);
    for (const Ref<IAPSlot>& slot : slots)
        if (slot) slot->Owner().SetLocalScale({0, 0, 1});
    for (const Ref<IAPSlot>& slot : slots) {
        if (!slot) continue;
        slot->Owner().SetActive(true);
        if (_slotInAnimation && slot->Owner().ActiveInHierarchy()) {
            slot->Start(_slotInAnimation->AnimationRoutine(Ref<SceneObject>(slot->Owner()), 0, {}));
        } else {
            // Without an animation nothing would undo the zero scale set above, so the full size
            // is set directly.
            slot->Owner().SetLocalScale({1, 1, 1});
        }
        if (delayBetweenSlots > 0) co_await Seconds(delayBetweenSlots);
    }
}

// Slots that are switched off are passed over. The objects are not deactivated here; the next
// opening resets their scale and starts them again.
Routine NewIAPShop::CloseSequence() {
    for (IAPSlot* found : Slots(false)) {
        Ref<IAPSlot> slot(found);
        if (_slotOutAnimation && slot->Owner().ActiveInHierarchy())
            slot->Start(_slotOutAnimation->AnimationRoutine(Ref<SceneObject>(slot->Owner()), 0, {}));
        if (delayBetweenSlots > 0) co_await Seconds(delayBetweenSlots);
    }
}

// True means that a slot was open and its closing has begun, not that it has finished.
bool NewIAPShop::CloseActiveSlot() {
    IAPSlot* slot = _activeSlot.Get();
    if (!slot) return false;
    slot->CloseIAPSlot();
    return true;
}

// Opening is reported to analytics, while null clears the entry without a report. An open slot
// registers itself here from `Expand`.
void NewIAPShop::SetActiveSlot(IAPSlot* slot) {
    _activeSlot = Ref<IAPSlot>(slot);
    if (slot)
        AnalyticsManager::LogEventProduct("NewStore", AnalyticsManager::ProductStateEnum::PurchaseOpened,
                                          slot->SlotDataInfo());
}

// The SKUs are gathered first and handled afterwards, because handling one can start a switch that
// destroys and adds children while the slots would still be walked. Without a manager the stock
// stays as it is.
void NewIAPShop::CheckAvailabilityOfCurrentStock() {
    const IAPManager* manager = IAPManager::Instance();
    if (!manager) return;
    std::vector<std::string> gone;
    for (IAPSlot* slot : Slots(false)) {
        const IAPShopPackPrefabsScriptable* pack = Pack(slot->PackID());
        if (pack && pack->_info && !manager->CanPurchaseProduct(pack->_info->SkuText()))
            gone.push_back(pack->_info->SkuText());
    }
    for (const std::string& sku : gone) ItemNowUnavailable(sku);
}

// Replaces the first active slot that holds this SKU. Consumable packs are passed over, and a pack
// without a backup stays in place. The walk for a replacement begins at the backup and not at the
// pack itself, since the pack is the one known to be gone.
void NewIAPShop::ItemNowUnavailable(const std::string& sku) {
    for (IAPSlot* slot : Slots(false)) {
        const IAPShopPackPrefabsScriptable* pack = Pack(slot->PackID());
        if (!pack || !pack->_info || pack->_info->SkuText() != sku || !pack->_info->NonConsumable()) continue;
        if (!pack->_backupPack) return;
        Start(SwitchSequence(Ref<IAPSlot>(slot), FollowBackups(pack->_backupPack->_iapPackID)));
        return;
    }
}

// Takes the reference by value, since the coroutine outlives the call that started it. The slot
// may be destroyed during each wait, which is why it is tested again after the collapse and after
// the out animation.
Routine NewIAPShop::SwitchSequence(Ref<IAPSlot> slot, IAPPackID pack) {
    if (!slot) co_return;
    if (slot->IsSlotActive()) {
        Routine collapse = slot->GetCloseSlotRoutine();
        co_await collapse;
    }
    if (!slot) co_return;
    // Index and size are read while the slot still exists. The size comes from the layout point,
    // so the new pack gets the shape its place calls for, whatever shape the old slot had.
    const int index = slot->SlotID();
    const IAPSlotSize size = _layout && index < static_cast<int>(_layout->Points().size())
                                 ? CalculateSize(_layout->Points()[static_cast<size_t>(index)])
                                 : IAPSlotSize::Small;
    if (_slotOutAnimation) {
        Routine out = _slotOutAnimation->AnimationRoutine(Ref<SceneObject>(slot->Owner()), 0, {});
        co_await out;
    }
    if (slot) SceneObject::Destroy(slot->Owner());
    IAPSlot* made = MakeSlot(pack, size);
    // The old slot is already gone here, so a failed make leaves the place empty; `MakeSlot` has
    // logged the reason.
    if (!made) co_return;
    Place(*made, index);
    if (_slotInAnimation) {
        Routine in = _slotInAnimation->AnimationRoutine(Ref<SceneObject>(made->Owner()), 0, {});
        co_await in;
    }
}

// The screen.

void NewIAPMenu::Describe(Type<NewIAPMenu>&) {}

// Looked up at each use, so it may be null, and the callers test for it.
NewIAPShop* NewIAPMenu::Shop() const {
    return Owner().GetInChildren<NewIAPShop>(true);
}

void NewIAPMenu::WillEnterMenu() {
    MenuScreenBase::WillEnterMenu();
    if (GameManager* game = GameManager::Instance()) {
        if (MenuBackgroundScript* background = MenuBackgroundScript::Instance())
            background->SetBackground(game->lastActiveKelto, game->lastActiveEvent);
        AnalyticsController::Event("Mode Selection Entered", {"Menu"});
        // Only a profile standing exactly at the store's phase moves on, so later visits neither
        // log nor save this step. The save comes last, after the new phase is set.
        if (game->HasProfile() && game->PlayerData().gamePhase == StorePhase) {
            game->PlayerData().gamePhase = StorePhase + 1;
            AnalyticsManager::LogFirstTimeFlow(StorePhase + 1);
            if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
            game->SaveGame();
        }
    }
    // Stands outside the check for the game manager, so the shop opens even when there is none.
    if (NewIAPShop* shop = Shop()) shop->OpenSlots();
}

// The flag is cleared and saved at the first completed entry, so the event is logged once for a
// profile. Without a profile nothing is logged.
void NewIAPMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || !game->PlayerData().firstTimeInStore) return;
    game->PlayerData().firstTimeInStore = false;
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::FirstTimeInStore);
    game->SaveGame();
}

// Starts the closing animations and returns without waiting for them.
void NewIAPMenu::WillExitMenu() {
    MenuScreenBase::WillExitMenu();
    if (NewIAPShop* shop = Shop()) shop->CloseSlots();
}

}  // namespace kelto
