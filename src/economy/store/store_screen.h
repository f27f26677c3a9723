#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "economy/store/iap_manager.h"
#include "engine/animation/animation_curve.h"
#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "menus/screens/back_key_taker.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

class AnimatedElement;
class AnimationScriptable;
class Button;
class IAPInfo;
class Template;
class Text;
class ToggledElement;

/// The packs a store layout can ask for.
enum class IAPPackID {
    BasketballGirl = 1,
    SoccerBoy = 2,
    FootballRhino = 3,
    GolfTiger = 4,
    HockeyDude = 5,
    CoinPack = 6,
    TicketPack = 7,
    Zenko = 8,
    StarterPack = 9,
    ClassicPack = 10,
    CoinRecruit = 11,
    CoinTalent = 12,
    CoinChallenger = 13,
    CoinLegend = 14,
    CoinMaster = 15,
    CoinContender = 16,
    TicketRefill = 17,
    TicketMax20 = 18,
    CoinChampion = 19,
    SkinPack1 = 20,
    SoccerSkinPack1 = 21,
};

enum class IAPSlotSize { Small = 0, Wide = 1, Tall = 2, Large = 3 };

/// One rectangle of the store area, in fractions of it.
struct AnchorPoints {
    static void Describe(Type<AnchorPoints>& type);
    float _minX = 0, _maxX = 1, _minY = 0, _maxY = 1;
    int _weight = 0;  // not read
};

/// The store's rectangles; rectangle i is slot position i.
class IapLayoutScriptable : public DataAsset {
public:
    static void Describe(Type<IapLayoutScriptable>& type);
    const std::vector<AnchorPoints>& Points() const { return _anchorPoints; }
    std::vector<AnchorPoints> _anchorPoints;
};

/// One pack of the store: its catalogue entry, its slot templates by size, and the pack shown in its place when it
/// can no longer be offered.
class IAPShopPackPrefabsScriptable : public DataAsset {
public:
    static void Describe(Type<IAPShopPackPrefabsScriptable>& type);
    const Template* ForSize(IAPSlotSize size) const;

    IAPPackID _iapPackID = IAPPackID::CoinPack;
    const IAPInfo* _info = nullptr;
    const Template *_small = nullptr, *_wide = nullptr, *_tall = nullptr, *_large = nullptr, *_dynamic = nullptr;
    const IAPShopPackPrefabsScriptable* _backupPack = nullptr;
};

/// An effect of an open slot.
class IapShopElement : public Component {
public:
    static void Describe(Type<IapShopElement>& type);
    virtual void EnableIAPShopElement() {}
    virtual void DisableIAPShopElement() {}
};

/// An effect that plays its animation over and over while the slot is open.
class AnimatedIAPShopElement : public IapShopElement {
public:
    using DescribedBase = IapShopElement;
    static void Describe(Type<AnimatedIAPShopElement>& type);
    void EnableIAPShopElement() override;
    void DisableIAPShopElement() override;

private:
    Routine Loop();
    const AnimationScriptable* _animation = nullptr;
    RoutineHandle _animationRoutine;
};

/// A decoration of a slot at rest, hidden while it is open.
class HidableIAPShopElement : public Component {
public:
    static void Describe(Type<HidableIAPShopElement>& type);
    const AnimationScriptable* _inAnimation = nullptr;
    const AnimationScriptable* _outAnimation = nullptr;
    const AnimationScriptable* _idleAnimation = nullptr;
};

/// Writes what a pack holds, one line a kind, in the player's language.
class PackContentsLabel : public Component {
public:
    static void Describe(Type<PackContentsLabel>& type);
    /// The lines of a pack, in the order its packages give them.
    static std::vector<std::string> Lines(const IAPInfo& pack);
    void Show(const IAPInfo* pack);

private:
    void OnStart() override;
    Ref<Text> _text;
    SKUEnum _sku = SKUEnum::sku_custom;  // a pack of its own to show, where no store fills it
};

/// One pack's rectangle of the store. A tap opens it over the whole store area, with its details coming in, and a
/// second tap, its close button or the back key closes it again.
class IAPSlot : public Component {
public:
    static void Describe(Type<IAPSlot>& type);

    IAPPackID PackID() const { return _iapPackID; }
    int SlotID() const { return _slotID; }
    void SetSlotID(int id) { _slotID = id; }
    const std::string& SlotDataInfo() const { return slotDataInfo; }
    void SetSlotDataInfo(std::string info) { slotDataInfo = std::move(info); }
    bool IsSlotActive() const { return _isSlotActive; }
    const std::vector<Ref<Text>>& Prices() const { return prices; }
    const std::vector<Ref<Button>>& Interactions() const { return interactions; }

    void SetAnchorPoints(const AnchorPoints& points, Vec2 offsetMinimum, Vec2 offsetMaximum);
    void OnIAPPackOnClick();
    void OpenIAPSlot();
    void CloseIAPSlot();
    Routine GetCloseSlotRoutine();
    void SetIAPShopElementsActive(bool active);

private:
    void OnStart() override;
    Routine Expand();
    Routine Collapse();
    Routine ElementsIn();
    Routine ElementsOut();
    void Collect();
    void SetSorting(int order);

    IAPPackID _iapPackID = IAPPackID::CoinPack;
    int _slotID = 0;
    float _inDelayBetweenElements = 0, _outDelayBetweenElements = 0;
    bool _playInAnimationsParallel = true, _playOutAnimationsParallel = true;
    std::vector<Ref<Text>> prices;
    std::vector<Ref<Button>> interactions;
    AnimationCurve _inEasing = AnimationCurve::Linear(0, 0, 1, 1), _outEasing = AnimationCurve::Linear(0, 0, 1, 1);
    float _inAnimationLength = 0.3f, _outAnimationLength = 0.25f;
    bool _allowInteractionWhileAnimating = true;
    Vec2 offsetMin, offsetMax;

    bool _canInteract = true;
    std::string slotDataInfo;
    Vec2 anchorMin, anchorMax, restingOffsetMin, restingOffsetMax;
    RoutineHandle _animationRoutine;
    bool _isSlotActive = false, _collected = false;
    int _restingSibling = -1;
    int _elementsRun = 0, _elementsArrived = 0, _elementsExpected = 0;
    std::vector<Ref<AnimatedElement>> _uiElements;
    std::vector<Ref<IapShopElement>> _iapShopElements;
    std::vector<Ref<HidableIAPShopElement>> _hidableElements;
    std::vector<Ref<ToggledElement>> _toggledElements;
};

/// The mosaic of packs of the store screen. A pack that can no longer be offered gives its rectangle to its backup,
/// and a pack granted or run out while the screen is open swaps for its backup there and then.
class NewIAPShop : public Component, public INBEventObserver, public BackKeyTaker {
public:
    static void Describe(Type<NewIAPShop>& type);

    static IAPSlotSize CalculateSize(const AnchorPoints& points);
    /// The pack that fills a rectangle that asks for `id`: down the backups until one can be offered, or the last
    /// of the chain. A chain that comes back to a pack seen before ends there.
    IAPPackID FollowBackups(IAPPackID id);
    bool PackAvailable(IAPPackID id);
    /// The packs the screen can show, in place of its content's.
    void SetPacks(std::vector<const IAPShopPackPrefabsScriptable*> packs) {
        _iapPackInfos = std::move(packs);
        _iapPacks.clear();
    }

    void OpenSlots();
    void CloseSlots();
    void HideSlots();
    bool CloseActiveSlot();
    /// The back key closes the open pack first.
    bool TakeBackKey() override { return CloseActiveSlot(); }
    IAPSlot* ActiveSlot() const { return _activeSlot.Get(); }
    void SetActiveSlot(IAPSlot* slot);
    void CheckAvailabilityOfCurrentStock();
    void ItemNowUnavailable(const std::string& sku);
    std::vector<IAPSlot*> Slots(bool includeInactive) const;

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "NewIAPShop"; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Init();
    Routine OpenSequence();
    Routine CloseSequence();
    Routine SwitchSequence(Ref<IAPSlot> slot, IAPPackID pack);
    IAPSlot* MakeSlot(IAPPackID id, IAPSlotSize size);
    void Place(IAPSlot& slot, int index);
    const IAPShopPackPrefabsScriptable* Pack(IAPPackID id) const;

    const IapLayoutScriptable* _layout = nullptr;
    float _slotPaddingTop = 0, _slotPaddinBottom = 0, _slotPaddingRight = 0, _slotPaddingLeft = 0;
    const AnimationScriptable* _slotInAnimation = nullptr;
    const AnimationScriptable* _slotOutAnimation = nullptr;
    float delayBetweenSlots = 0.05f;
    std::vector<const IAPShopPackPrefabsScriptable*> _iapPackInfos;
    std::vector<IAPPackID> _requestedIAPS;

    std::map<IAPPackID, const IAPShopPackPrefabsScriptable*> _iapPacks;
    Ref<IAPSlot> _activeSlot;
    RoutineHandle _animationRoutine;
    bool _initialized = false, _initializing = false, _observing = false;
};

/// The store screen.
class NewIAPMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<NewIAPMenu>& type);
    void WillEnterMenu() override;
    void DidEnterMenu() override;
    void WillExitMenu() override;
    NewIAPShop* Shop() const;
};

}  // namespace kelto
