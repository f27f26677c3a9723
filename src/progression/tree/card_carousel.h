#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/game/special_event_type.h"
#include "core/kelto_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/platform/clock.h"
#include "save/date_time.h"
#include "ui/carousels/ring_view_behavior.h"
#include "ui/carousels/scroll_view_item.h"

namespace kelto {

class Button;
class MainMenu2;
class RectTransform;
class Text;
class UiImage;

/// A card of the main menu's carousel: one sport (or a sport's dated event) that opens its tree once its time
/// comes. Until then it counts down, in the largest unit left.
class CardCarouselItem : public ScrollViewItem {
public:
    using DescribedBase = ScrollViewItem;
    using BecameUnlocked = std::function<void(CardCarouselItem&)>;
    static void Describe(Type<CardCarouselItem>& type);

    KeltoType SType() const { return sType; }
    SpecialEventType EType() const { return eType; }
    bool Locked() const { return locked; }
    int State() const { return state; }
    DateTicks TimeUntilUnlocked() const { return timeUntilUnlocked; }
    /// The card's button, made on first use: an invisible hit area over the card, kept on it each frame.
    Button* GetButton();

    void Init(DateTicks time);
    void SetOpacity(float a) override;
    void Select(float time);
    void Deselect(float time);
    void NextToSelected(float time);
    void Heighten(float time, bool undersizeBeforeEnd);
    void Shorten(float time, bool oversizeBeforeEnd);
    void SetState(int newState, float time);
    /// The count and the unit of the largest non-zero part of a span of ticks; empty when all are 0.
    static std::string TimeLeftInStringFormatTime(DateTicks span);
    static std::string TimeLeftInStringFormat(DateTicks span);
    /// Waits a second between looks at the clock.
    void StepCountdown();

    BecameUnlocked UnlockingListener;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Routine IconRoutine();
    void ShowIcon();
    UiImage* ImageAt(size_t index) const;
    float CurrentHeight() const;
    float ShortHeight() const;
    void AnimateHeight(const AnimationCurve& curve, float time);

    Ref<SceneObject> Name;
    KeltoType sType = KeltoType::Football;
    SpecialEventType eType = SpecialEventType::None;
    bool locked = false;
    std::vector<Ref<UiImage>> Images;  // icon, body, selection glow, far-future marker
    std::string UnlockedSprite, LockedSprite;
    Ref<Text> TimeText, TimeStringText;
    Ref<Button> button;
    int state = -1;
    DateTicks timeUntilUnlocked = 0;
    int64_t heightenAnimationId = -1, textAnimationId = -1, fadeAnimation = -1;
    bool _seenLocked = false;
    bool _iconRunning = false;
};

/// The main menu's ring of sport cards: their order and unlock times, which tap opens a card, the look of the
/// centred card and its neighbours, a smaller ring while the mascot speaks, and the stadium behind that follows
/// the centred card.
class CardCarousel : public RingViewBehavior, public RingViewBehavior::Listener {
public:
    using DescribedBase = RingViewBehavior;
    static void Describe(Type<CardCarousel>& type);

    void Minimize();
    void Maximize();
    void OnClickFlipFlop();
    void OnClickCard(CardCarouselItem& card);
    void GoToItem(CardCarouselItem& card);
    void GoToItem(const std::string& target);
    SceneObject* GetCard(const std::string& target) const;
    void SetStart();
    void SetCardAsFirst(KeltoType stype);
    void HighlightSelected();
    void UpdateCardStates(float = 0);
    void SetupButtonOrdering();
    void SetNeighbours(int diff);
    void SetAsLast(int index);
    void ItemSelected(SceneObject& item, RingViewBehavior& sender) override;
    void SetMenu(MainMenu2* owner);
    bool IsMinimized() const { return isMinimized; }
    const std::vector<Ref<CardCarouselItem>>& Cards() const { return cards; }

protected:
    void OnEnable() override;
    void CreateList() override;
    void AfterStart() override;
    SceneObject* ObjectAtIndex(int index, bool loadIfNotInCache) override;
    void ObjectHidden(SceneObject& item) override;
    void TouchBegan(int id, Vec2 position) override;
    void TouchMoved(int id, Vec2 position) override;

private:
    Routine BackgroundRoutine();
    Routine Resize(int target, float opacity);
    void Test() { UpdateCardStates(0); }
    int IndexOf(const CardCarouselItem& card) const;

    Ref<MainMenu2> menu;
    std::vector<Ref<CardCarouselItem>> cards;
    Ref<SceneObject> ButtonContainer;
    AnimationCurve MinimizingCurve = AnimationCurve::Linear(0, 0, 0.8f, 1);
    AnimationCurve MaximizingCurve = AnimationCurve::Linear(0, 0, 0.8f, 1);
    AnimationCurve CardLockedStutter = AnimationCurve::Linear(0, 1, 1, 1);
    int MinSize = 40, MaxSize = 80;
    Ref<SceneObject> _currentObject;
    bool isMinimized = false;
    int targetSize = -1, currentSize = -1;
    bool flipFlop = true;
    float timeUntilBGChange = 0;
    bool _dragged = false;
    bool _listCreated = false;
};

}  // namespace kelto
