/*
 * Shows the ticket count over the maximum and lets a gain count up as its particles land. Origins
 * are recorded through static calls before the gain is handled, and they are shared by every
 * counter, not kept per instance. GainedItems holds the gain back in itemBuffer and launches the
 * particles; each landing calls ItemAdded, which redraws the count. ResetBuffer ends the cycle by
 * forgetting the origins, so the next gain needs new ones to fly.
 */
#include "economy/tickets/ticket_count_updater.h"
#include "core/game_phase.h"

#include <cmath>
#include <limits>

#include "core/game/game_manager.h"
#include "economy/store/store_dialogs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "ui/counters/particle_attraction_generator.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(TicketCountUpdater);

namespace {
// NaN marks a missing origin, because any real coordinate, zero included, is a valid place. It
// never equals itself, so it has to be tested with isnan.
constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
Vec3 PositionTicketsAreComingFrom{Nowhere, Nowhere, Nowhere};
std::vector<Vec3> PositionListWhereTicketsAreComingFrom;
constexpr int TapPhase = GamePhase::UnlockANode;

const PlayerDataObject* Profile() {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? &game->PlayerData() : nullptr;
}

bool InMatch() {
    return World::ActiveScene() && World::ActiveScene()->Name() == "Game";
}
}  // namespace

void TicketCountUpdater::Describe(Type<TicketCountUpdater>& type) {
    type.Field("TicketText", &TicketCountUpdater::TicketText)
        .Operation("OnClickTickets", &TicketCountUpdater::OnClickTickets);
}

void TicketCountUpdater::TicketsAddedFrom(Vec3 position) {
    PositionTicketsAreComingFrom = position;
    PositionListWhereTicketsAreComingFrom.clear();
}

void TicketCountUpdater::TicketsAddedFromMultiple(Vec3 position) {
    PositionListWhereTicketsAreComingFrom.push_back(position);
}

bool TicketCountUpdater::HasOrigin() {
    return !std::isnan(PositionTicketsAreComingFrom.x) || !PositionListWhereTicketsAreComingFrom.empty();
}

const std::vector<Vec3>& TicketCountUpdater::Origins() {
    return PositionListWhereTicketsAreComingFrom;
}

// Integer division gives the even part and the remainder goes out one by one from the front: a
// gain of 7 over 3 origins gives 3, 2, 2, and a gain of 2 gives 1, 1, 0. The early return avoids a
// division by zero.
std::vector<int> TicketCountUpdater::Shares(int gain, size_t origins) {
    if (origins == 0) return {};
    std::vector<int> shares(origins, gain / static_cast<int>(origins));
    for (int i = 0; i < gain % static_cast<int>(origins); ++i) ++shares[static_cast<size_t>(i)];
    return shares;
}

// The loader starts every counter after a scene load; one shown later starts its own loop.
void TicketCountUpdater::OnEnable() {
    if (!started) Start(Init());
}

int TicketCountUpdater::GetCurrentCount() {
    const PlayerDataObject* p = Profile();
    return p ? p->tickets : 0;
}

bool TicketCountUpdater::CanStartUp() {
    return Profile() != nullptr;
}

void TicketCountUpdater::ShowCount(int count) {
    const PlayerDataObject* p = Profile();
    if (TicketText) TicketText->SetText(std::to_string(count) + "/" + std::to_string(p ? p->MaxTickets : 0));
}

void TicketCountUpdater::StartUp() {
    ShowCount(currentCount);
}

// lastMaxTicket begins at -1, so the first update with a profile normally draws the text. Tickets
// still in flight stay subtracted when the maximum changes.
void TicketCountUpdater::OnUpdate() {
    const PlayerDataObject* p = Profile();
    if (!p || p->MaxTickets == lastMaxTicket) return;
    lastMaxTicket = p->MaxTickets;
    ShowCount(currentCount - itemBuffer);
}

void TicketCountUpdater::Pulse(float seconds, const AnimationCurve& curve, SceneObject* target) {
    if (!target) return;
    NBBasicAnimations::SimpleTransformScaling(target, seconds, [curve](float t) { return curve.Evaluate(t); });
}

void TicketCountUpdater::GainedItems(int diff) {
    Pulse(0.5f, CurveOnChangeMore, TicketText ? &TicketText->Owner() : nullptr);
    RectTransform* target = itemImage ? itemImage->Owner().Get<RectTransform>() : nullptr;
    // With no origin, no generator or no image to fly to, nothing would ever land, so the whole
    // gain is shown at once.
    if (!HasOrigin() || !ParticleGenerator || !target) {
        ShowCount(currentCount);
        ResetBuffer();
        return;
    }
    itemBuffer += diff;
    ShowCount(currentCount - itemBuffer);
    // Particles land later, when the counter may be gone, so the callback holds a Ref and tests
    // it.
    auto arrived = [self = Ref<TicketCountUpdater>(this)] {
        if (self) self->ItemAdded(1);
    };
    if (PositionListWhereTicketsAreComingFrom.empty()) {
        ParticleGenerator->CreateParticleAttraction(*target, PositionTicketsAreComingFrom, diff, arrived);
        return;
    }
    // Every ticket flies from one of the origins: the shares add up to the whole gain.
    const std::vector<Vec3> origins = PositionListWhereTicketsAreComingFrom;
    const std::vector<int> shares = Shares(diff, origins.size());
    // The loop below runs on the local copy, so neither this clear nor a landing that resets the
    // buffer can disturb it.
    PositionListWhereTicketsAreComingFrom.clear();
    for (size_t i = 0; i < origins.size(); ++i)
        if (shares[i] > 0) ParticleGenerator->CreateParticleAttraction(*target, origins[i], shares[i], arrived);
}

void TicketCountUpdater::ItemAdded(int amount) {
    CountUpdater::ItemAdded(amount);
    ShowCount(currentCount - itemBuffer);
    Pulse(0.2f, CurveOnChangeMore, itemImage ? &itemImage->Owner() : nullptr);
    // Origins are dropped only once nothing is held back; until then a single origin also serves
    // further gains.
    if (itemBuffer <= 0) ResetBuffer();
}

void TicketCountUpdater::LostItems(int) {
    Pulse(0.5f, CurveOnChangeLess, TicketText ? &TicketText->Owner() : nullptr);
    ShowCount(currentCount);
    ResetBuffer();
}

void TicketCountUpdater::ResetBuffer() {
    CountUpdater::ResetBuffer();
    PositionTicketsAreComingFrom = {Nowhere, Nowhere, Nowhere};
    PositionListWhereTicketsAreComingFrom.clear();
}

void TicketCountUpdater::OnClickTickets() {
    const PlayerDataObject* p = Profile();
    if (!p || p->gamePhase < TapPhase || InMatch()) return;
    if (auto* dialog = DialogManager::GetDialog<TicketPackDialog>()) dialog->Show();
}

}  // namespace kelto
