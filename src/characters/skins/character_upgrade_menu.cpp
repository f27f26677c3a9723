/*
 * Runs the screen on which upgrade points are spent on three stats of the active character, and
 * fills the dialog that announces new points. The picker writes its choice to
 * GameManager::activeCharacter, and the menu compares that value in OnFrame to reload levels,
 * labels and bars. Levels and points are stored in the player data under the character id minus
 * one; _mass, _acceleration and _handling are working copies that have to follow the stored values
 * before bars are drawn. A plus button runs Raise, then IncreaseStat, which spends the point and
 * schedules a save, then UnlockUpgradedPart once half the maximum is reached. A tap on a marker
 * runs OpenPreview, which hands a freshly made model over to the popup.
 */
#include "characters/skins/character_upgrade_menu.h"

#include <algorithm>
#include <cmath>

#include "characters/skins/skin_manager.h"
#include "core/audio/audio_manager.h"
#include "core/data/static_data_objects.h"
#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "core/localization/localization_manager.h"
#include "economy/rewards/gained_content_dialogs.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/car/car_behavior.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_background.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "menus/versus/car_selection_scroll_view_item.h"
#include "menus/versus/picker_purchase.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/effects/white_flashes.h"

namespace kelto {

KELTO_COMPONENT(ShowHideUpgrade);
KELTO_COMPONENT(UpgradePopup);
KELTO_COMPONENT(UpgradeButtonAnimation);
KELTO_COMPONENT(PortraitScrollView);
KELTO_COMPONENT(CharacterUpgradeMenu);
KELTO_COMPONENT(UpgradePointGainedDialog);

namespace {

constexpr int FlashPhase = 20;        // hints flash only above it
constexpr int OutOfPointsPhase = 25;  // the out-of-points popup only above it
// Seconds without a further upgrade before the spent points are written.
constexpr float SaveDelay = 2;

// Folds "no manager" and "no profile yet" into one null, so a caller that passes this check may
// use PlayerData().
GameManager* Game() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game : nullptr;
}

// Returns a reference into the dictionary itself, adding a 0 for an unknown key, so that writing
// through the result changes the player data and reading never meets a missing entry.
int& Entry(SerializableDictionary<int32_t, int32_t>& levels, int key) {
    if (!levels.Find(key)) levels.Add(key, 0);
    return *levels.Find(key);
}

}  // namespace

// The stats panel.

void ShowHideUpgrade::Describe(Type<ShowHideUpgrade>&) {}

// Repeated calls do nothing while the panel is shown, so the entrance does not restart when one
// owned character is chosen after another.
void ShowHideUpgrade::Show() {
    if (shown) return;
    shown = true;
    Owner().SetActive(true);
    if (auto* animator = Get<Animator>()) {
        // A trigger still pending from the opposite call would play right after this one, so it is
        // cleared first; Hide does the same the other way round.
        animator->ResetTrigger("Hide");
        animator->SetTrigger("Show");
    }
}

void ShowHideUpgrade::Hide() {
    shown = false;
    if (auto* animator = Get<Animator>()) {
        animator->ResetTrigger("Show");
        animator->SetTrigger("Hide");
    } else {
        // Without an animator nothing would move the panel out of sight, so the object is switched
        // off directly. With one it stays active, since the animation has to run on it.
        Owner().SetActive(false);
    }
}

// The preview bubble.

void UpgradePopup::Describe(Type<UpgradePopup>& type) {
    type.Field("holder", &UpgradePopup::holder)
        .Operation("Flash", static_cast<void (UpgradePopup::*)()>(&UpgradePopup::Flash));
}

// Ownership of the made model depends on the result: on true the popup keeps it and destroys it
// later, on false it stays with the caller. The model shown before is destroyed in both cases, so
// changing from one stat to another leaves a single model in the bubble.
bool UpgradePopup::Initialize(SceneObject& target, SceneObject& made, const std::string& upgrade) {
    if (thumbnail) SceneObject::Destroy(*thumbnail);
    thumbnail = nullptr;
    // The same key again means a second tap on the open preview. Forgetting the key lets a third
    // tap open it anew.
    if (upgrade == shownUpgrade) {
        shownUpgrade.clear();
        return false;
    }
    shownUpgrade = upgrade;
    // Over the marker: its rectangle's top, a little to the right.
    if (auto* rect = Get<RectTransform>(); rect && target.Get<RectTransform>() && Owner().Parent()) {
        const Vec3 at = target.Position();
        Owner().SetPosition({at.x + 5, at.y + 30, Owner().Position().z});
    }
    Owner().SetActive(true);
    thumbnail = Ref<SceneObject>(made);
    SceneObject* into = holder ? holder.Get() : &Owner();
    CarSelectionScrollViewItem::ShowModelIn(*into, made, 1);
    // The callback runs after a delay in which the popup may have been destroyed, hence the Ref
    // test; Flash in turn tests whether a thumbnail is still there.
    Invoke(
        [self = Ref<UpgradePopup>(this)] {
            if (self) self->Flash();
        },
        0.1f);
    return true;
}

void UpgradePopup::Flash() {
    if (thumbnail) Flash(*thumbnail);
}

// Walks the whole tree below the object, deeper levels first. The object passed in is not tested
// for a PulseWhite of its own, only its descendants are.
void UpgradePopup::Flash(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (!child->Children().empty()) Flash(*child);
        if (auto* pulse = child->Get<PulseWhite>()) pulse->Flash();
    }
}

// Clearing the key makes the next Initialize open the bubble even for the stat shown last. The
// model is not destroyed here but in OnDisable, which goes with the deactivation.
void UpgradePopup::Hide() {
    shownUpgrade.clear();
    Owner().SetActive(false);
}

// Also covers the bubble being switched off by something other than Hide, so the model does not
// outlive its display.
void UpgradePopup::OnDisable() {
    if (thumbnail) SceneObject::Destroy(*thumbnail);
    thumbnail = nullptr;
}

// The arrows.

void UpgradeButtonAnimation::Describe(Type<UpgradeButtonAnimation>& type) {
    type.Field("arrowTop", &UpgradeButtonAnimation::arrowTop)
        .Field("arrowMid", &UpgradeButtonAnimation::arrowMid)
        .Field("arrowBottom", &UpgradeButtonAnimation::arrowBottom)
        .Field("fadeSpeed", &UpgradeButtonAnimation::fadeSpeed)
        .Field("waitTime", &UpgradeButtonAnimation::waitTime);
}

// Moves one arrow per frame: the first in the order bottom, middle, top that has not reached the
// target alpha. The early return is what makes them follow one another; the wait begins once none
// is left to move. With a fadeSpeed of 0.05 an arrow takes about 20 frames, so three take about
// 60.
void UpgradeButtonAnimation::OnFrame() {
    UiImage* arrows[] = {arrowBottom.Get(), arrowMid.Get(), arrowTop.Get()};
    const float target = fadeIn ? 1.f : 0.f;
    for (UiImage* arrow : arrows) {
        if (!arrow || arrow->color.a == target) continue;
        // The clamp ends exactly on 0 or 1, which the equality test above relies on; without it an
        // arrow could step past the target and hold up the ones after it.
        arrow->color.a = std::clamp(arrow->color.a + (fadeIn ? fadeSpeed : -fadeSpeed), 0.f, 1.f);
        return;
    }
    waitTimer += Time::Delta();
    if (waitTimer < waitTime) return;
    fadeIn = !fadeIn;
    waitTimer = 0;
    for (UiImage* arrow : arrows)
        if (arrow) arrow->color.a = fadeIn ? 0.f : 1.f;
}

// The picker.

void PortraitScrollView::Describe(Type<PortraitScrollView>& type) {
    type.Field("characterName", &PortraitScrollView::characterName)
        .Field("DirectBuy", &PortraitScrollView::DirectBuy)
        .Field("upgradePanel", &PortraitScrollView::upgradePanel)
        .Operation("BuyCurrent", &PortraitScrollView::BuyCurrent);
}

// Collects and sorts the cars on the first call only; later calls just announce the count again.
// Cells are cached by list index, so sorting anew after a purchase would leave them standing for
// other characters.
void PortraitScrollView::CreateList() {
    Handler();
    if (!_listed) {
        _listed = true;
        // The cast drops catalogue entries that are not a CarBehavior, and cars with no way of
        // being unlocked are left out too.
        for (const CatalogueCar* entry : StaticDataObjects::Cars)
            if (const auto* car = dynamic_cast<const CarBehavior*>(entry); car && car->unlockedBy != UnlockedBy::None)
                _cars.push_back(car);
        // Owned characters come first, then lower themes, then lower ids. Ownership is the one
        // known at the first build, so a character bought later keeps its place among the locked
        // ones.
        std::stable_sort(_cars.begin(), _cars.end(), [this](const CarBehavior* x, const CarBehavior* y) {
            const bool ownsX = Owns(x->id), ownsY = Owns(y->id);
            if (ownsX != ownsY) return ownsX;
            if (x->theme != y->theme) return x->theme < y->theme;
            return x->id < y->id;
        });
    }
    itemCount = static_cast<int>(_cars.size());
    ItemCountChanged();
    SetListener(this);
}

// An empty list gives 0, which is not a valid position; CreateCell checks the range itself and
// returns null for it.
int PortraitScrollView::IndexOf(int carId) const {
    for (int i = 0; i < static_cast<int>(_cars.size()); ++i)
        if (_cars[static_cast<size_t>(i)]->id == carId) return i;
    return std::max(0, static_cast<int>(_cars.size()) - 1);
}

SceneObject* PortraitScrollView::CreateCell(int index) {
    if (!cellTemplate || index < 0 || index >= static_cast<int>(_cars.size())) return nullptr;
    SceneObject& made = Assets::Instantiate(*cellTemplate, {}, &Owner());
    auto* cell = made.Get<CarSelectionScrollViewItem>();
    if (!cell) return &made;
    const CarBehavior& car = *_cars[static_cast<size_t>(index)];
    const bool owned = Owns(car.id);
    cell->CreateScrollViewItem(LocalizationManager::Text(car.localizationKey),
                               {"casino/" + car.nameKey + "_blue_built"}, false, false, !owned, ItemType::Car, true,
                               car.id);
    // The name of the selected character is written to characterName by ApplySelection, so the
    // cell's own label is hidden.
    if (SceneObject* label = made.Find("Name")) label->SetActive(false);
    return &made;
}

// Switches between the two states of the screen: an owned character shows its name and stats, a
// locked one the word for locked, the buy button and its price.
void PortraitScrollView::ApplySelection(CarSelectionScrollViewItem& cell) {
    GameManager* game = GameManager::Instance();
    const bool owned = Owns(cell.objectId);
    _unlockedItemSelected = owned;
    if (characterName) characterName->SetText(owned ? cell.ItemName() : LocalizationManager::Text("locked"));
    if (owned) {
        if (upgradePanel) upgradePanel->Show();
        PickerScrollView::ShowBuyButton(DirectBuy.Get(), false);
    } else {
        if (upgradePanel) upgradePanel->Hide();
        PickerScrollView::ShowBuyButton(DirectBuy.Get(), true);
        // The price on the buy button's first child.
        if (DirectBuy && !DirectBuy->Children().empty())
            if (auto* text = DirectBuy->Children().front()->Get<Text>())
                text->SetText(std::to_string(Price(cell.objectId)));
    }
    // Set for locked characters as well. This is the signal CharacterUpgradeMenu::OnFrame waits
    // for to load the other character's levels and close the preview.
    if (game) game->activeCharacter = cell.objectId;
}

// CharacterPurchase fills in the id, so the callback that copies it has to be created after that
// call. No offer means there is nothing to buy and the tap has no effect.
void PortraitScrollView::BuyCurrent() {
    int id = 0;
    std::optional<PickerPurchase> offer = CharacterPurchase(id);
    if (!offer) return;
    PickerPurchase& purchase = *offer;
    purchase.afterBuy = [self = Ref<PortraitScrollView>(this), id] {
        if (!self) return;
        // Refresh moves the selection back to the first item, so scrolling to the bought character
        // has to come after it.
        self->Refresh();
        self->GoToItem(self->IndexOf(id));
    };
    purchase.Offer(*this, Handler());
}

// Cells are kept for the screen's lifetime: a character bought since shows owned.
void PortraitScrollView::Refresh() {
    ScrollViewBehavior::Refresh();
    SetCurrentItem(0);
    for (auto& [index, kept] : _itemCache) {
        if (!kept) continue;
        auto* cell = kept->Get<CarSelectionScrollViewItem>();
        if (cell && cell->isLocked && Owns(cell->objectId)) cell->ShowOwned();
    }
    CreateList();
}

// The screen.

void CharacterUpgradeMenu::Describe(Type<CharacterUpgradeMenu>& type) {
    type.Field("massLevel", &CharacterUpgradeMenu::massLevel)
        .Field("accelerationLevel", &CharacterUpgradeMenu::accelerationLevel)
        .Field("handlingLevel", &CharacterUpgradeMenu::handlingLevel)
        .Field("points", &CharacterUpgradeMenu::points)
        .Field("titleText", &CharacterUpgradeMenu::titleText)
        .Field("massBar", &CharacterUpgradeMenu::massBar)
        .Field("velocityBar", &CharacterUpgradeMenu::velocityBar)
        .Field("handlingBar", &CharacterUpgradeMenu::handlingBar)
        .Field("massBgBar", &CharacterUpgradeMenu::massBgBar)
        .Field("velocityBgBar", &CharacterUpgradeMenu::velocityBgBar)
        .Field("handlingBgBar", &CharacterUpgradeMenu::handlingBgBar)
        .Field("massUpgradePoint", &CharacterUpgradeMenu::massUpgradePoint)
        .Field("velocityUpgradePoint", &CharacterUpgradeMenu::velocityUpgradePoint)
        .Field("handlingUpgradePoint", &CharacterUpgradeMenu::handlingUpgradePoint)
        .Field("plusMassButton", &CharacterUpgradeMenu::plusMassButton)
        .Field("plusAccelerationButton", &CharacterUpgradeMenu::plusAccelerationButton)
        .Field("plusHandlingButton", &CharacterUpgradeMenu::plusHandlingButton)
        .Field("CharacterData", &CharacterUpgradeMenu::CharacterData)
        .Field("UpgradePopupScript", &CharacterUpgradeMenu::UpgradePopupScript)
        .Field("popUp", &CharacterUpgradeMenu::popUp)
        .Field("scrollViewPortrait", &CharacterUpgradeMenu::scrollViewPortrait)
        .Field("startingCharacterId", &CharacterUpgradeMenu::startingCharacterId)
        .Field("barUnit", &CharacterUpgradeMenu::barUnit)
        .Operation("OnClickIncreseMass", &CharacterUpgradeMenu::OnClickIncreseMass)
        .Operation("OnClickIncreseAccelertion", &CharacterUpgradeMenu::OnClickIncreseAccelertion)
        .Operation("OnClickIncreseHandling", &CharacterUpgradeMenu::OnClickIncreseHandling)
        .Operation("OnClickNextCharacter", &CharacterUpgradeMenu::OnClickNextCharacter)
        .Operation("OnClickPreviousCharacter", &CharacterUpgradeMenu::OnClickPreviousCharacter)
        .Operation("CloseUpgradePopup", &CharacterUpgradeMenu::CloseUpgradePopup);
}

// The strings have to be exact names of SkinGroups values: OpenPreview and UnlockUpgradedPart
// convert them back and use the result without testing it. They also form the end of the unlocked
// parts' names.
const char* CharacterUpgradeMenu::GroupOf(Stat stat) {
    switch (stat) {
        case Stat::Mass: return "Car";
        case Stat::Acceleration: return "Helmet";
        case Stat::Handling: return "Effects";
    }
    return "Car";
}

// Built on first use from the separate fields, which are copied at that moment. The order of the
// three pushes has to match the numbers of Stat, because the stat is used as the index.
CharacterUpgradeMenu::Row& CharacterUpgradeMenu::RowOf(Stat stat) {
    if (rows.empty()) {
        rows.push_back({massLevel, massBar, massBgBar, massUpgradePoint, plusMassButton});
        rows.push_back({accelerationLevel, velocityBar, velocityBgBar, velocityUpgradePoint, plusAccelerationButton});
        rows.push_back({handlingLevel, handlingBar, handlingBgBar, handlingUpgradePoint, plusHandlingButton});
    }
    return rows[static_cast<size_t>(stat)];
}

// Uses the game manager without testing it, so callers have to check Game() first. A save that
// lacks the dictionary gets an empty one here.
SerializableDictionary<int32_t, int32_t>& CharacterUpgradeMenu::Levels(Stat stat) {
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    auto& levels = stat == Stat::Mass           ? p.massLevels
                   : stat == Stat::Acceleration ? p.accelerationLevels
                                                : p.handlingLevels;
    if (!levels) levels.emplace();
    return *levels;
}

const CarBehavior* CharacterUpgradeMenu::Template() const {
    const GameManager* game = GameManager::Instance();
    const CatalogueCar* car = game ? game->GetCar(game->activeCharacter) : nullptr;
    return dynamic_cast<const CarBehavior*>(car);
}

// Falls back to 1 when the active character has no CarBehavior; Value then returns the plain
// level, and SetBarValues meets a span of 0, which it handles.
int CharacterUpgradeMenu::Maximum(Stat stat) const {
    const CarBehavior* car = Template();
    if (!car) return 1;
    return stat == Stat::Mass           ? car->maxDensityLevel
           : stat == Stat::Acceleration ? car->maxVelocityLevel
                                        : car->maxHandlingLevel;
}

int CharacterUpgradeMenu::Level(Stat stat) const {
    return stat == Stat::Mass ? _mass : stat == Stat::Acceleration ? _acceleration : _handling;
}

// The stat's real value at a level, not the level itself, so bars can show growth that is uneven
// from level to level.
float CharacterUpgradeMenu::Value(Stat stat, int level) const {
    const CarBehavior* car = Template();
    if (!car) return static_cast<float>(level);
    switch (stat) {
        case Stat::Mass: return car->GetCurrentDensityValue(level);
        case Stat::Acceleration: return const_cast<CarBehavior*>(car)->GetCurrentVelocityValue(level);
        case Stat::Handling: return car->GetCurrentAirTorqueValue(level);
    }
    return 0;
}

void CharacterUpgradeMenu::Show() {
    MenuScreenBase::Show();
    if (scrollViewPortrait) scrollViewPortrait->Refresh();
}

void CharacterUpgradeMenu::OnEnable() {
    MenuScreenBase::OnEnable();
    if (scrollViewPortrait) scrollViewPortrait->Owner().SetActive(true);
}

// Prepares the screen before it is entered and carries the first-time flow from phase 13 to 14. At
// phase 14 the plus buttons are highlighted, also when the player left without upgrading and comes
// back.
void CharacterUpgradeMenu::WillEnterMenu() {
    GameManager* game = Game();
    if (MenuBackgroundScript* background = MenuBackgroundScript::Instance(); background && game)
        background->SetBackground(game->lastActiveKelto, game->lastActiveEvent);
    MenuScreenBase::WillEnterMenu();
    for (Stat stat : {Stat::Mass, Stat::Acceleration, Stat::Handling})
        if (RectTransform* marker = RowOf(stat).marker.Get()) marker->Owner().SetActive(true);
    if (popUp) popUp->SetActive(false);
    popUpActive = false;
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance();
    if (p.gamePhase == UpgradePhase) {
        p.gamePhase = UpgradePhase + 1;
        AnalyticsManager::LogFirstTimeFlow(p.gamePhase);
        if (!p.characterUpgradePoints) p.characterUpgradePoints.emplace();
        int& formula = Entry(*p.characterUpgradePoints, FormulaKey);
        // Tops up to three points and never takes any away: 1 becomes 3, while 4 stays 4. The key
        // belongs to id 5, which is also the default of startingCharacterId, so the points are on
        // the character the screen opens with.
        if (formula <= 2) formula = 3;
        game->SaveGame();
        if (arrows) arrows->ResetHighlight();
    }
    if (p.gamePhase == UpgradePhase + 1 && arrows) {
        arrows->ResetHighlight();
        for (const Ref<Button>& plus : {plusMassButton, plusHandlingButton, plusAccelerationButton})
            if (plus) arrows->Highlight(&plus->Owner(), -1, 0, 5);
    }
}

// The order matters: the active character is set first, InitCharacterData reads its levels into
// the working copies, and SetBarValues draws from those copies.
void CharacterUpgradeMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    AnalyticsController::Event("Enter Character Upgrade", {"Menu"});
    GameManager* game = Game();
    if (game) game->activeCharacter = startingCharacterId;
    InitCharacterData();
    SetBarValues();
    if (scrollViewPortrait) scrollViewPortrait->GoToItem(scrollViewPortrait->IndexOf(startingCharacterId), true);
    if (CharacterData) CharacterData->Show();
    if (!game) return;
    const PlayerDataObject& p = game->PlayerData();
    // The markers pulse as a hint until a preview has been opened once. The flag is raised before
    // the delayed call, so entering this code again while it is up does not schedule a second one.
    if (p.ClickedOnUpgradePreview || flashing || p.gamePhase <= FlashPhase) return;
    flashing = true;
    Ref<CharacterUpgradeMenu> self(this);
    Invoke(
        [self] {
            if (self) self->FlashMarkers(true);
        },
        1);
}

void CharacterUpgradeMenu::FlashMarkers(bool on) {
    for (Stat stat : {Stat::Mass, Stat::Acceleration, Stat::Handling}) {
        RectTransform* marker = RowOf(stat).marker.Get();
        SceneObject* image = marker ? marker->Owner().Find("ButtonImage") : nullptr;
        if (auto* pulse = image ? image->Get<PulseWhite>() : nullptr) on ? pulse->Flash() : pulse->Stop();
    }
}

// A save still counting down is done at once, since the screen is being left. Clearing the flag
// and the timer lets a running SaveAfter finish without saving a second time.
void CharacterUpgradeMenu::WillExitMenu() {
    MenuScreenBase::WillExitMenu();
    if (saveInProgress)
        if (GameManager* game = Game()) game->SaveGame();
    saveInProgress = false;
    SaveAfterThis = 0;
    if (flashing) {
        FlashMarkers(false);
        flashing = false;
    }
    CloseUpgradePopup();
}

void CharacterUpgradeMenu::OnFrame() {
    MenuScreenBase::OnFrame();
    GameManager* game = Game();
    if (!game) return;
    // Starts at 0 and character ids count from 1, so the first frame loads the data as well. The
    // preview is closed because it shows the previous character.
    if (selectedCharacterId != game->activeCharacter) {
        selectedCharacterId = game->activeCharacter;
        InitCharacterData();
        SetBarValues();
        CloseUpgradePopup();
    }
    bool anyOpen = false;
    for (Stat stat : {Stat::Mass, Stat::Acceleration, Stat::Handling})
        if (Button* plus = RowOf(stat).plus.Get()) {
            // Depends on the level alone, not on the points left: with no points the button can
            // still be pressed, and IncreaseStat then decides about the out-of-points popup.
            plus->interactable = Level(stat) < Maximum(stat);
            anyOpen = anyOpen || plus->interactable;
        }
    PlayerDataObject& p = game->PlayerData();
    // With all three stats at their maximum no plus button can be pressed, so Raise could not move
    // the flow on from phase 14; it is moved on here instead.
    if (p.gamePhase == UpgradePhase + 1 && !anyOpen) {
        p.gamePhase = UpgradePhase + 2;
        AnalyticsManager::LogFirstTimeFlow(p.gamePhase);
        game->SaveGame();
        if (auto* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
    }
}

void CharacterUpgradeMenu::InitCharacterData() {
    GameManager* game = Game();
    if (!game) return;
    // Dictionary keys are the character id minus one: id 5 is stored under 4.
    const int key = game->activeCharacter - 1;
    bool lowered = false;
    int* levels[] = {&_mass, &_acceleration, &_handling};
    for (Stat stat : {Stat::Mass, Stat::Acceleration, Stat::Handling}) {
        int& stored = Entry(Levels(stat), key);
        // A stored level above the car's maximum is cut down, for instance 12 to 10 where the
        // maximum is 10, and written back with a single save after the loop.
        if (stored > Maximum(stat)) {
            stored = Maximum(stat);
            lowered = true;
        }
        *levels[static_cast<int>(stat)] = stored;
        if (Text* label = RowOf(stat).level.Get())
            label->SetText(std::to_string(stored) + "/" + std::to_string(Maximum(stat)));
    }
    if (lowered) game->SaveGame();
    PlayerDataObject& p = game->PlayerData();
    if (!p.characterUpgradePoints) p.characterUpgradePoints.emplace();
    if (points) points->SetText(std::to_string(Entry(*p.characterUpgradePoints, key)));
}

// Redraws bars, markers and marker buttons from the working copies, so those have to be current.
// It runs after each level or character change and can be repeated freely.
void CharacterUpgradeMenu::SetBarValues() {
    for (Stat stat : {Stat::Mass, Stat::Acceleration, Stat::Handling}) {
        Row& row = RowOf(stat);
        const int level = Level(stat), maximum = Maximum(stat);
        // Level 1 is the empty end of the bar and the maximum the full end. If the value equalled
        // the level, with a maximum of 10 and a barUnit of 1.6, the width would be 16, and level 4
        // would fill (4 - 1) / 9 of it, about 5.3.
        const float first = Value(stat, 1), span = Value(stat, maximum) - first;
        const float width = barUnit * static_cast<float>(maximum);
        auto share = [&](int at) { return span != 0 ? (Value(stat, at) - first) / span : 0.f; };
        // Level 0 lies a level's worth below the bar's start: it shows empty.
        if (row.bar) row.bar->sizeDelta.x = std::max(0.f, share(level) * width);
        if (row.background) row.background->sizeDelta.x = width;
        if (row.marker) {
            // The marker stands where the half-way level ends on the bar, plus a fixed 10. In the
            // same example that is level 5: 4 / 9 of 16 plus 10, about 17.1.
            row.marker->anchoredPosition.x = share(maximum / 2) * width + 10;
            if (SceneObject* image = row.marker->Owner().Find("ButtonImage"))
                if (auto* picture = image->Get<UiImage>())
                    picture->sprite = 2 * level >= maximum ? "ui/upgrade_preview_check" : "ui/upgrade_preview";
            if (auto* button = row.marker->Owner().Get<Button>()) {
                // This method runs many times on the same button. Without clearing, one tap would
                // call OpenPreview several times, and the second call would close what the first
                // had opened.
                button->onClick.Clear();
                button->onClick.Add(*this, [this, stat] { OpenPreview(stat); });
            }
        }
    }
}

// The model is made before it is known whether this tap opens or closes the bubble. If no model
// can be made, the bubble stays as it was.
void CharacterUpgradeMenu::OpenPreview(Stat stat) {
    GameManager* game = Game();
    Row& row = RowOf(stat);
    if (!game || !row.marker || !UpgradePopupScript) return;
    ThumbnailRequest request;
    request.id = game->activeCharacter;
    request.blue = true;
    std::vector<SkinGroups> others;
    for (SkinGroups group : {SkinGroups::Helmet, SkinGroups::Car, SkinGroups::Effects})
        if (EnumName(group) != GroupOf(stat)) others.push_back(group);
    request.giveTheseUpgrades = std::vector<SkinGroups>{*EnumFromName<SkinGroups>(GroupOf(stat))};
    request.darken = false;
    request.sortingOrder = 5;
    SceneObject* portrait = game->GetThumbnail(request);
    if (!portrait) return;
    static const char* Keys[] = {"mass", "speed", "handling"};
    if (!UpgradePopupScript->Initialize(row.marker->Owner(), *portrait, Keys[static_cast<int>(stat)])) {
        // The popup refused the model because this preview was already open, so it is still ours
        // to destroy; closing then also turns the markers white again.
        SceneObject::Destroy(*portrait);
        CloseUpgradePopup();
        return;
    }
    // The marker of the open preview turns grey and the others white. Alpha is carried over so
    // that transparent images stay transparent.
    for (Stat other : {Stat::Mass, Stat::Acceleration, Stat::Handling})
        if (RectTransform* marker = RowOf(other).marker.Get())
            for (UiImage* image : marker->Owner().GetAllInChildren<UiImage>(true)) {
                const float alpha = image->color.a;
                image->color =
                    other == stat ? Color{200 / 255.f, 200 / 255.f, 200 / 255.f, alpha} : Color{1, 1, 1, alpha};
            }
    PlayerDataObject& p = game->PlayerData();
    // The first opened preview ends the hint: DidEnterMenu does not start the pulsing again once
    // this flag is set.
    if (!p.ClickedOnUpgradePreview) {
        p.ClickedOnUpgradePreview = true;
        FlashMarkers(false);
        flashing = false;
    }
}

void CharacterUpgradeMenu::CloseUpgradePopup() {
    if (UpgradePopupScript) UpgradePopupScript->Hide();
    for (Stat stat : {Stat::Mass, Stat::Acceleration, Stat::Handling})
        if (RectTransform* marker = RowOf(stat).marker.Get())
            for (UiImage* image : marker->Owner().GetAllInChildren<UiImage>(true))
                image->color = Color{1, 1, 1, image->color.a};
}

// Ids run from 1 to numberOfCharacters and wrap round: after the last comes 1, and
// OnClickPreviousCharacter goes from 1 to the last.
void CharacterUpgradeMenu::OnClickNextCharacter() {
    if (GameManager* game = Game())
        game->activeCharacter = game->activeCharacter >= game->numberOfCharacters ? 1 : game->activeCharacter + 1;
    // Updates only the level and points labels at once. The bars follow in the next OnFrame, which
    // still sees a different selectedCharacterId.
    InitCharacterData();
}

void CharacterUpgradeMenu::OnClickPreviousCharacter() {
    if (GameManager* game = Game())
        game->activeCharacter = game->activeCharacter <= 1 ? game->numberOfCharacters : game->activeCharacter - 1;
    InitCharacterData();
}

// The first-time flow moves on with the press itself, even when no point is spent. The sound and
// the unlock, by contrast, need IncreaseStat to succeed.
void CharacterUpgradeMenu::Raise(Stat stat) {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    if (p.gamePhase == UpgradePhase + 1) {
        p.gamePhase = UpgradePhase + 2;
        AnalyticsManager::LogFirstTimeFlow(p.gamePhase);
        game->SaveGame();
    }
    if (Level(stat) >= Maximum(stat)) return;
    if (!IncreaseStat(stat)) return;
    int* levels[] = {&_mass, &_acceleration, &_handling};
    *levels[static_cast<int>(stat)] = Entry(Levels(stat), game->activeCharacter - 1);
    static const char* Sounds[] = {"upgrade_mass_v2", "upgrade_speed_v3", "upgrade_handling_v2"};
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot(Sounds[static_cast<int>(stat)], 1.2f, 1, 0, true);
    // Doubling the level avoids rounding: with a maximum of 9 the unlock comes at level 5, since 8
    // is below 9 and 10 is not. Later levels pass the test too, and UnlockUpgradedPart returns
    // early for them.
    if (2 * Level(stat) >= Maximum(stat)) UnlockUpgradedPart(stat);
}

// Spends one point on one level and returns true only if that happened. It does not check the
// maximum; Raise has to do that before calling.
bool CharacterUpgradeMenu::IncreaseStat(Stat stat) {
    GameManager* game = Game();
    if (!game) return false;
    PlayerDataObject& p = game->PlayerData();
    const int key = game->activeCharacter - 1;
    if (!p.characterUpgradePoints) p.characterUpgradePoints.emplace();
    int& available = Entry(*p.characterUpgradePoints, key);
    // Without points nothing is changed. Up to phase 25 the press is simply ignored; after that a
    // popup offers the way to the shop.
    if (available <= 0) {
        if (p.gamePhase <= OutOfPointsPhase) return false;
        MenuHandler* handler = MenuHandlerScript();
        Popup* popup = handler ? handler->GetPopup(Popups::OutOfCoins) : nullptr;
        if (!popup) return false;
        // The buttons are pressed long after this method has returned, so the callbacks hold Refs
        // and test them instead of keeping plain pointers.
        Ref<Popup> self(popup);
        Ref<MenuHandler> menus(handler);
        popup->Init(
            LocalizationManager::Text("out_of_upgrade"), LocalizationManager::Text("get_more_coins_to_buy_new_content"),
            "", "", "", std::nullopt, {0, 0},
            [self] {
                if (self) self->Hide();
            },
            [self, menus] {
                if (self) self->Hide();
                if (menus) menus->TransitionToNextScreen(Menus::IAPShop);
            },
            -1);
        handler->ShowPopup(*popup, false);
        return false;
    }
    p.statistics->upgradePointsUsed += 1;
    KeltoAchievementManager::Of(*game).SetAchievementValue(AchievementType::UseUpgradePoints, p.statistics->upgradePointsUsed);
    // Both this and the points counter are references into the player data, so the two steps below
    // change what the next save writes.
    int& level = Entry(Levels(stat), key);
    level += 1;
    available -= 1;
    if (Text* label = RowOf(stat).level.Get())
        label->SetText(std::to_string(level) + "/" + std::to_string(Maximum(stat)));
    if (points) points->SetText(std::to_string(available));
    int* levels[] = {&_mass, &_acceleration, &_handling};
    *levels[static_cast<int>(stat)] = level;
    // Reads the working copy, which is why that is updated just before.
    SetBarValues();
    // Each upgrade restarts the countdown, so a series of presses ends in one save: presses at 0
    // and 1.5 seconds are saved at about 3.5. A routine that is already running picks up the new
    // time, so no second one is started.
    SaveAfterThis = SaveDelay;
    if (!saveInProgress) Start(SaveAfter());
    return true;
}

// Adds the stat's part in both colours and puts it on the outfits. It does not save by itself; the
// save scheduled by IncreaseStat is still to come and includes the parts.
void CharacterUpgradeMenu::UnlockUpgradedPart(Stat stat) {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    const CarID character = static_cast<CarID>(game->activeCharacter);
    const std::string name = EnumName(character), group = GroupOf(stat);
    const std::string blue = "Upgraded" + name + "Skin", red = "UpgradedRed" + name + "Skin";
    if (!p.UnlockedParts) p.UnlockedParts.emplace();
    // The two colours are added together, so finding the blue one is enough. This also keeps later
    // upgrades from putting the part back on an outfit the player has changed since.
    if (p.UnlockedParts->Contains(blue + group)) return;
    p.UnlockedParts->Add(blue + group);
    p.UnlockedParts->Add(red + group);
    const SkinGroups skinGroup = *EnumFromName<SkinGroups>(group);
    if (SkinManager* skins = SkinManager::Instance()) {
        for (const bool player1 : {true, false}) {
            // The first player's outfit gets the blue set and the other one the red. The name is
            // passed without the group, which goes in separately.
            KeltoCustomOutfit outfit = skins->GetCustomOufit(character, player1);
            skins->UpdateOutfit(outfit, skinGroup, player1 ? blue : red, player1);
        }
    }
    Log::Info("Upgraded parts added for " + name);
}

// Waits frame by frame until the countdown, which IncreaseStat may set back to its start
// meanwhile, has run out.
Routine CharacterUpgradeMenu::SaveAfter() {
    saveInProgress = true;
    while (SaveAfterThis > 0) {
        SaveAfterThis -= Time::Delta();
        co_await NextFrame();
    }
    // If the flag is down, WillExitMenu has already saved.
    if (saveInProgress) {
        saveInProgress = false;
        if (GameManager* game = Game()) game->SaveGame();
    }
}

// Upgrade points gained.

void UpgradePointGainedDialog::Describe(Type<UpgradePointGainedDialog>& type) {
    type.Field("CarThumbnail", &UpgradePointGainedDialog::CarThumbnail)
        .Field("_closeButton", &UpgradePointGainedDialog::_closeButton)
        .Field("text", &UpgradePointGainedDialog::text);
}

// The array holds the character id first and the number of points second. For an id without a car
// the picture and the name stay as they were, but the number is still shown.
void UpgradePointGainedDialog::Show(const std::array<int, 2>& arr) {
    const GameManager* game = GameManager::Instance();
    const CatalogueCar* car = game ? game->GetCar(arr[0]) : nullptr;
    if (CarThumbnail && car)
        if (auto* image = CarThumbnail->Get<UiImage>())
            image->sprite = "casino/" + EnumName(static_cast<CarID>(arr[0])) + "_blue_built";
    if (text) {
        const LocalizationManager* texts = LocalizationManager::Instance();
        text->SetText(texts ? texts->GetFormattedString("x_upgrade_points_gained", {std::to_string(arr[1])})
                            : std::to_string(arr[1]));
    }
    if (SceneObject* name = Owner().Find("Frame/Name"))
        if (auto* label = name->Get<Text>(); label && car)
            label->SetText(LocalizationManager::Text(car->LocalizationKey()));
    // Comes last, so the dialog is complete by the time it is queued.
    Queue();
}

Routine UpgradePointGainedDialog::ShowRoutine() {
    co_await AnimatedEntrance(*this, _inAnimation, Element(), {}, _closeButton, 0.05f, true);
}

}  // namespace kelto
