/*
 * Runs a ticket dispenser and the bubbles it lets out for tickets that TicketManager counts as
 * unclaimed. Spawning is an endless routine that works off ticketsToCreate by copying the
 * template, while OnFrame tops that count up and picks the normal, full, offline or ad look. A
 * bubble drifts by itself until its own tap or a claim of all reaches OnClickBubbleTicket, which
 * claims one ticket, takes the bubble off CreatedTickets and pops it. Once that list runs empty,
 * OnFrame can turn the button into an ad offer. After each enable, no bubble comes until
 * StartTicketSpawning is called.
 */
#include "economy/tickets/daily_ticket_script.h"

#include <algorithm>
#include <random>

#include "core/game/game_manager.h"
#include "economy/tickets/ticket_count_updater.h"
#include "economy/tickets/ticket_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "ui/buttons/multi_image_button.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(TicketBubbleScript);
KELTO_COMPONENT(DailyTicketScript);

namespace {

// The gamePhase from which a lost connection stops the dispenser; below it, bubbles come offline
// too.
constexpr int FlowEnds = 30;

// The generator is seeded once, at the first call, and shared by all bubbles, so bubbles made
// close together still draw different numbers.
float Uniform(float low, float high) {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(low, high)(random);
}

}  // namespace

// A bubble.

void TicketBubbleScript::Describe(Type<TicketBubbleScript>& type) {
    type.Field("ScaleEasing", &TicketBubbleScript::ScaleEasing)
        .Field("boundsMin", &TicketBubbleScript::boundsMin)
        .Field("boundsMax", &TicketBubbleScript::boundsMax)
        .Operation("Pop", &TicketBubbleScript::Pop);
}

// The first enable takes the current anchoredPosition as the centre of the bubble's room, so the
// bubble must be placed before it is activated.
void TicketBubbleScript::OnEnable() {
    if (!enabledOnce) {
        enabledOnce = true;
        if (auto* rect = Get<RectTransform>()) origin = rect->anchoredPosition;
        Start(Emerge(++id));
        return;
    }
    // Shown again after its burst: it has nothing left to do.
    if (popped) SceneObject::Destroy(Owner());
}

Routine TicketBubbleScript::Emerge(int emergence) {
    const Vec2 direction{Uniform(-0.5f, 0.5f), -1};
    // The launch goes downward at 40 to 60 units a second, with up to half of that sideways: a
    // draw of 100 and a direction of (0.5, -1) give (20, -40).
    velocity = direction * Uniform(100, 150) * 0.4f;
    emerged = true;
    for (float t = 0; t < 1 && id == emergence; t += Time::Delta()) {
        const float scale = ScaleEasing.Evaluate(t);
        Owner().SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    if (id != emergence) co_return;
    Owner().SetLocalScale({1, 1, 1});
    // Fully grown, the bubble gets a push of 10 against its launch direction: a launch along (0,
    // -1) adds 10 to y.
    velocity = velocity - direction * 10.f;
}

void TicketBubbleScript::OnFrame() {
    auto* rect = Get<RectTransform>();
    if (!rect || popped) return;
    const float dt = Time::Delta();
    Vec2 at = rect->anchoredPosition + velocity * dt;
    // It stays in its room, and turns back from the walls.
    const Vec2 low = origin + boundsMin, high = origin + boundsMax;
    // The turn is decided on the unclamped position and the clamp then puts the bubble back on the
    // wall. boundsMin must not exceed boundsMax on either axis, since std::clamp needs an ordered
    // range.
    if (at.x < low.x || at.x > high.x) velocity.x = -velocity.x;
    if (at.y < low.y || at.y > high.y) velocity.y = -velocity.y;
    at.x = std::clamp(at.x, low.x, high.x);
    at.y = std::clamp(at.y, low.y, high.y);
    rect->anchoredPosition = at;
    // The floor of 0 keeps a long frame from reversing the motion: a drag of 2 over 0.6 seconds
    // would give a factor of -0.2.
    velocity = velocity * std::max(0.f, 1 - drag * dt);
    // A gentle bob once it has settled.
    if (velocity.x * velocity.x + velocity.y * velocity.y < 4) velocity.y += Uniform(-6, 6) * dt * 10;
}

// Swaps the whole bubble for its burst by child order: the first two children are hidden and the
// rest shown, so reordering the children changes what is seen. Setting popped also ends the
// drifting in OnFrame.
void TicketBubbleScript::Pop() {
    const std::vector<SceneObject*> parts = Owner().Children();
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->SetActive(i >= 2);
    popped = true;
    if (auto* button = Get<Button>()) button->interactable = false;
}

// The dispenser.

void DailyTicketScript::Describe(Type<DailyTicketScript>& type) {
    type.Field("TicketBubbleTemplate", &DailyTicketScript::TicketBubbleTemplate)
        .Field("timeText", &DailyTicketScript::timeText)
        .Field("ticketText", &DailyTicketScript::ticketText)
        .Field("Stopwatch", &DailyTicketScript::Stopwatch)
        .Field("AdTicketButton", &DailyTicketScript::AdTicketButton)
        .Field("AdTicketButtoDown", &DailyTicketScript::AdTicketButtoDown)
        .Operation("StartTicketSpawning", &DailyTicketScript::StartTicketSpawning)
        .Operation("OnClickClaimAll", &DailyTicketScript::OnClickClaimAll);
}

void DailyTicketScript::OnCreate() {
    if (TicketBubbleTemplate) TicketBubbleTemplate->SetActive(false);
}

bool DailyTicketScript::Online() const {
    const GameManager* game = GameManager::Instance();
    return game && game->IsOnline();
}

void DailyTicketScript::OnEnable() {
    if (!btn) btn = Ref<Button>(Get<Button>());
    if (Button* press = btn.Get()) {
        // Removing first keeps a repeated enable from adding a second handler, which would run the
        // claim twice for one tap.
        press->onClick.Remove(*this);
        press->onClick.Add(*this, [this] { OnClickClaimAll(); });
    }
    showAdForTickets = false;
    canSpawn = false;
    Start(Spawning());
}

void DailyTicketScript::StartTicketSpawning() {
    canSpawn = true;
}

Routine DailyTicketScript::Spawning() {
    for (;;) {
        const GameManager* game = GameManager::Instance();
        TicketManager* tickets = TicketManager::Instance();
        // Without a game or a profile the phase counts as 0, which is below FlowEnds, so the
        // dispenser is not treated as offline.
        const int phase = game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
        if (Online() || phase < FlowEnds) {
            offline = false;
            // The full count is read only once, even across later enables; tickets that fall due
            // afterwards are queued by OnFrame.
            if (!started && tickets) {
                ticketsToCreate = tickets->GetUnclaimedTicketAmount();
                started = true;
            }
        } else {
            offline = true;
        }
        if (!offline && ticketsToCreate > 0 && canSpawn && TicketBubbleTemplate && Owner().Parent()) {
            SceneObject& bubble = World::Instantiate(*TicketBubbleTemplate, Owner().Parent());
            // This has to come before the activation below, because TicketBubbleScript::OnEnable
            // records the position it finds as its origin.
            Place(bubble);
            bubble.SetActive(true);
            if (auto* tap = bubble.Get<Button>())
                tap->onClick.Add(*this, [this, self = Ref<SceneObject>(bubble)] {
                    if (self) OnClickBubbleTicket(*self);
                });
            CreatedTickets.emplace_back(bubble);
            --ticketsToCreate;
            const AnimationCurve pop({{0, 1}, {0.5f, 1.1f}, {1, 1}});
            NBBasicAnimations::SimpleTransformScaling(&Owner(), 0.5f, [pop](float t) { return pop.Evaluate(t); });
            // Together with the 0.1 below, this puts bubbles at least half a second apart, the
            // length of the dispenser's swell.
            co_await Seconds(0.4f);
        }
        co_await Seconds(0.1f);
    }
}

// A bubble leaves the dispenser for its parent, where it is drawn over the screen's other parts: its place, given
// from the dispenser's centre, is carried over.
void DailyTicketScript::Place(SceneObject& bubble) const {
    const auto* machine = Get<RectTransform>();
    auto* rect = bubble.Get<RectTransform>();
    const auto* original = TicketBubbleTemplate->Get<RectTransform>();
    if (!machine || !rect || !original) return;
    // Shifts from the pivot to the centre: a position of (100, 40), a size of (200, 80) and a
    // pivot of (0.5, 0) give (100, 80). A template offset of (0, -30) then puts the bubble at
    // (100, 50).
    const Vec2 centre = machine->anchoredPosition + Vec2{(0.5f - machine->pivot.x) * machine->sizeDelta.x,
                                                         (0.5f - machine->pivot.y) * machine->sizeDelta.y};
    rect->anchorMin = machine->anchorMin;
    rect->anchorMax = machine->anchorMax;
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = centre + original->anchoredPosition;
}

void DailyTicketScript::OnFrame() {
    // Bubbles destroyed elsewhere leave the list.
    std::erase_if(CreatedTickets, [](const Ref<SceneObject>& bubble) { return !bubble; });
    TicketManager* tickets = TicketManager::Instance();
    if (offline || !tickets) {
        if (timeText) timeText->Owner().SetActive(false);
        if (ticketText) ticketText->Owner().SetActive(false);
        ShowNormalUI();
        return;
    }
    if (timeText) timeText->Owner().SetActive(true);
    if (ticketText) ticketText->Owner().SetActive(true);
    // Online() is asked again because offline stays false without a connection while the phase is
    // below FlowEnds, and an ad is offered only with one.
    if (showAdForTickets && Online()) {
        if (!tickets->HasMaxTickets()) {
            if (timeText) timeText->SetText("");
            if (ticketText) ticketText->SetText("");
            ShowAdUI();
            if (Stopwatch) Stopwatch->SetActive(false);
            return;
        }
        // With tickets at their maximum the offer is dropped, and does not return until the bubble
        // list is emptied by another claim.
        showAdForTickets = false;
    }
    // This makes the button interactable every frame, so it must run before the branch for full
    // tickets, which disables it again.
    ShowNormalUI();
    // Adds at most one a frame until shown and queued bubbles cover the unclaimed tickets: with 2
    // shown, 1 queued and 5 unclaimed, the queue reaches 3 after two frames.
    if (Bubbles() + ticketsToCreate < tickets->GetUnclaimedTicketAmount()) ++ticketsToCreate;
    if (tickets->HasMaxTickets()) {
        if (timeText) timeText->SetText("");
        if (ticketText) ticketText->SetText("");
        if (Stopwatch) Stopwatch->SetActive(false);
        if (btn) btn->interactable = false;
        return;
    }
    const std::string until = tickets->TimeUntilNextTicketAsString();
    if (timeText) timeText->SetText(until);
    if (Stopwatch) Stopwatch->SetActive(!until.empty());
    if (ticketText) ticketText->SetText(std::to_string(Bubbles()) + "/" + std::to_string(MaxBubbles));
}

void DailyTicketScript::OnClickBubbleTicket(SceneObject& bubble) {
    OnClickBubbleTicket(bubble, false);
}

// Taps come from the bubble's own button, by finger or mouse alike: a claim needs no touch of its own.
void DailyTicketScript::OnClickBubbleTicket(SceneObject& bubble, bool) {
    auto found = std::find_if(CreatedTickets.begin(), CreatedTickets.end(),
                              [&bubble](const Ref<SceneObject>& b) { return b.Get() == &bubble; });
    // A bubble already claimed is no longer listed, so a second tap on it claims nothing.
    if (found == CreatedTickets.end()) return;
    TicketManager* tickets = TicketManager::Instance();
    const Vec3 from = bubble.Position();
    // An origin only for a ticket that came: a claim with nothing waiting sends nothing flying.
    if (tickets && tickets->ClaimTicket()) TicketCountUpdater::TicketsAddedFromMultiple(from);
    // The bubble leaves the list and pops whether or not the claim succeeded.
    CreatedTickets.erase(found);
    if (auto* script = bubble.Get<TicketBubbleScript>()) script->Pop();
    Ref<SceneObject> gone(bubble);
    // Destruction is delayed so that the burst can be seen; the Ref covers a bubble destroyed in
    // the meantime.
    Invoke([gone] {
        if (gone) SceneObject::Destroy(*gone);
    }, 1);
    if (CreatedTickets.empty()) showAdForTickets = true;
}

void DailyTicketScript::OnClickClaimAll() {
    // Claiming takes bubbles off the list: walk a copy.
    const std::vector<Ref<SceneObject>> bubbles = CreatedTickets;
    for (const Ref<SceneObject>& bubble : bubbles)
        if (bubble) OnClickBubbleTicket(*bubble, true);
    // isAd is set only by OnFrame, so the tap that claims the last bubbles does not open an ad as
    // well; that takes another tap once the ad face is up.
    if (!isAd) return;
    ShowNormalUI();
    // Left set, this would make OnFrame put the ad face back on the next frame.
    showAdForTickets = false;
    if (AdsHelper* ads = AdsHelper::Instance())
        ads->ShowRewardedAd("tickets", AdRewardType::Tickets, "DailyTicketExtra", 0, {}, {}, "");
}

void DailyTicketScript::ShowAdUI() {
    // OnFrame calls this every frame of the offer. Without this check the second call would save
    // the ad sprites as the old ones, and the normal face would be lost.
    if (isAd) return;
    auto* image = Get<UiImage>();
    auto* button = Get<MultiImageButton>();
    if (image) {
        oldSprite = image->sprite;
        image->sprite = AdTicketButton;
    }
    if (button && !button->otherImagesToSwap.empty()) {
        MultiImageButton::SwappableImage& face = button->otherImagesToSwap.front();
        oldSpriteDown = face.pressedSprite;
        face.normalSprite = AdTicketButton;
        face.pressedSprite = AdTicketButtoDown;
    }
    isAd = true;
}

void DailyTicketScript::ShowNormalUI() {
    if (isAd) {
        if (auto* image = Get<UiImage>()) image->sprite = oldSprite;
        if (auto* button = Get<MultiImageButton>(); button && !button->otherImagesToSwap.empty()) {
            button->otherImagesToSwap.front().normalSprite = oldSprite;
            button->otherImagesToSwap.front().pressedSprite = oldSpriteDown;
        }
        isAd = false;
    }
    // Done even when no ad face was up, since this also undoes the disabling that OnFrame applies
    // at maximum tickets.
    if (btn) btn->interactable = true;
}

}  // namespace kelto
