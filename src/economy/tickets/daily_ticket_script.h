#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Button;
class Text;
class UiImage;

/// A waiting free ticket: a bubble that comes out of the dispenser, drifts and settles; a tap claims it and it
/// bursts.
class TicketBubbleScript : public Component {
public:
    static void Describe(Type<TicketBubbleScript>& type);
    void Pop();
    bool Emerged() const { return emerged; }
    bool Popped() const { return popped; }

    AnimationCurve ScaleEasing = AnimationCurve::Linear(0, 0, 1, 1);
    Vec2 boundsMin{-80, -20}, boundsMax{20, 60};  // where it may drift, in its parent's units from where it rose

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine Emerge(int emergence);

    int id = 0;
    bool emerged = false, popped = false, enabledOnce = false;
    Vec2 origin;
    Vec2 velocity;
    float drag = 2.5f;  // of the velocity, a second
};

/// The free-ticket dispenser of the main menu. Each waiting ticket floats out of it as a bubble; a tap on one claims
/// it and a press on the dispenser claims them all. With no bubble left and room for more tickets it offers one
/// extra ticket for a video. It shows the time to the next ticket and how many wait.
class DailyTicketScript : public Component {
public:
    static void Describe(Type<DailyTicketScript>& type);
    static constexpr int MaxBubbles = 3;

    /// The main menu lets bubbles come once the dispenser has shown up.
    void StartTicketSpawning();
    void OnClickBubbleTicket(SceneObject& bubble);
    void OnClickBubbleTicket(SceneObject& bubble, bool forced);
    void OnClickClaimAll();

    int Bubbles() const { return static_cast<int>(CreatedTickets.size()); }
    bool OffersVideo() const { return isAd; }
    bool Offline() const { return offline; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    Routine Spawning();
    void Place(SceneObject& bubble) const;
    void ShowAdUI();
    void ShowNormalUI();
    bool Online() const;

    Ref<SceneObject> TicketBubbleTemplate;
    Ref<Text> timeText, ticketText;
    Ref<SceneObject> Stopwatch;
    std::string AdTicketButton, AdTicketButtoDown;
    std::string oldSprite, oldSpriteDown;
    Ref<Button> btn;
    // Starts empty, so that the dispenser offline has a list to walk.
    std::vector<Ref<SceneObject>> CreatedTickets;
    int ticketsToCreate = 0;
    bool started = false, offline = false, showAdForTickets = false, isAd = false, canSpawn = false;
};

}  // namespace kelto
