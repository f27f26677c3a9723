#pragma once
#include "core/game_phase.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Button;
class UiImage;
class ParticleAttractionGenerator;

/// The base of the resource bar's displays (coins, tickets, energy). It watches the value the subclass reads,
/// notices every change once and says whether it rose or fell, and keeps the buffer of what was gained but is
/// still flying towards the display as particles, so that the shown number counts up particle by particle.
class CountUpdater : public Component {
public:
    static void Describe(Type<CountUpdater>& type);

    /// The button opens its shop only from this onboarding phase on.
    static constexpr int ButtonPhase = GamePhase::FlowDone;

    /// Starts the counter's value loop on the counter and ends a frame later; menus run it for each counter of a
    /// scene they load.
    Routine Init();
    /// Every counter stops, or starts again, reading its value: the slot machine holds them during a draw.
    static void Halt() { UpdateCount = false; }
    static void Continue() { UpdateCount = true; }
    static bool Updating() { return UpdateCount; }

    /// A part of the gain arrived.
    virtual void ItemAdded(int amount);
    virtual void ResetBuffer();

    int ShownCount() const { return shownCount; }
    int ItemBuffer() const { return itemBuffer; }

    AnimationCurve CurveOnChangeMore;  // the pulse the display plays when the value rises
    AnimationCurve CurveOnChangeLess;
    Ref<Button> button;  // opens the matching shop; may be none
    Ref<ParticleAttractionGenerator> ParticleGenerator;
    Ref<UiImage> itemImage;  // the icon the particles fly to

protected:
    void OnStart() override;
    void OnFrame() override;
    /// The counter's button was pressed.
    virtual void Tapped() {}

    /// The resource's value now.
    virtual int GetCurrentCount() = 0;
    /// Once per change, before the gain or the loss.
    virtual void CountChanged(int oldCount, int newCount) = 0;
    /// Once, when the first value has been read: show it.
    virtual void StartUp() = 0;
    /// Whether the value can be read yet.
    virtual bool CanStartUp() = 0;
    /// Every frame while the counter runs.
    virtual void OnUpdate() = 0;
    /// The value rose by `diff` > 0: an animating display adds it to the buffer and sends particles whose arrivals
    /// call `ItemAdded`.
    virtual void GainedItems(int diff) = 0;
    /// The value fell; `diff` < 0.
    virtual void LostItems(int diff) = 0;

    int shownCount = -1;    // the value the display last reacted to
    int currentCount = -1;  // the latest value read
    int itemBuffer = 0;     // gained but still in flight
    bool started = false;

private:
    Routine UpdateData();
    void StopParticles();

    static bool UpdateCount;
};

}  // namespace kelto
