/*
 * Shows the player's energy as a number over the maximum, a fill bar and a refill countdown by
 * filling in the hooks of CountUpdater. The profile is looked up afresh through Profile() on each
 * call, so the hooks also cope with a player who is not loaded yet. GainedItems and LostItems
 * scale the number with their own curve and then redraw, while OnUpdate refreshes the countdown
 * and the booster outline.
 */
#include "economy/boosters/energy_count_updater.h"

#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "economy/boosters/booster_manager.h"
#include "economy/store/store_dialogs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/effects/opacity_pulses.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(EnergyCountUpdater);

namespace {
constexpr int TapPhase = GamePhase::UnlockANode;

// Null until the game manager exists and has a profile, so callers check the result before reading
// it.
const PlayerDataObject* Profile() {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? &game->PlayerData() : nullptr;
}
}  // namespace

void EnergyCountUpdater::Describe(Type<EnergyCountUpdater>& type) {
    type.Field("Fill", &EnergyCountUpdater::Fill)
        .Field("TimerText", &EnergyCountUpdater::TimerText)
        .Field("EnergyText", &EnergyCountUpdater::EnergyText)
        .Field("_pulsing", &EnergyCountUpdater::_pulsing)
        .Operation("OnClickEnergy", &EnergyCountUpdater::OnClickEnergy);
}

void EnergyCountUpdater::OnEnable() {
    if (!started) Start(Init());
}

int EnergyCountUpdater::GetCurrentCount() {
    const PlayerDataObject* p = Profile();
    return p ? p->energy : 0;
}

bool EnergyCountUpdater::CanStartUp() {
    return Profile() != nullptr;
}

void EnergyCountUpdater::StartUp() {
    const PlayerDataObject* p = Profile();
    CountChanged(0, p ? p->energy : 0);
    if (const ResourceManager* resources = ResourceManager::Instance(); resources && TimerText)
        TimerText->SetText(resources->NextEnergyAddition());
}

// Both arguments are ignored: the number comes from currentCount, the bar from the profile's
// energy. With energy 3 of 5 the bar's x scale becomes 0.6, while y and z are kept. A maximum of
// zero gives 0 instead of a division by zero.
void EnergyCountUpdater::CountChanged(int, int) {
    const PlayerDataObject* p = Profile();
    if (!p) return;
    if (EnergyText) EnergyText->SetText(std::to_string(currentCount) + "/" + std::to_string(p->maxEnergy));
    if (Fill) {
        Vec3 scale = Fill->Owner().LocalScale();
        scale.x = p->maxEnergy > 0 ? static_cast<float>(p->energy) / static_cast<float>(p->maxEnergy) : 0.f;
        Fill->Owner().SetLocalScale(scale);
    }
}

void EnergyCountUpdater::OnUpdate() {
    if (!Updating()) return;
    if (const ResourceManager* resources = ResourceManager::Instance(); resources && TimerText)
        TimerText->SetText(resources->NextEnergyAddition());
    if (_pulsing) {
        const BoosterManager* boosters = BoosterManager::Instance();
        _pulsing->SetPulse(boosters && boosters->IsBoosterActive(Boosters::Energy));
    }
}

// The curve is captured by copy, so the animation does not depend on the reference parameter once
// this call has returned.
void EnergyCountUpdater::Pulse(const AnimationCurve& curve) {
    if (!EnergyText) return;
    NBBasicAnimations::SimpleTransformScaling(&EnergyText->Owner(), 0.5f,
                                              [curve](float t) { return curve.Evaluate(t); });
}

void EnergyCountUpdater::GainedItems(int) {
    Pulse(CurveOnChangeMore);
    CountChanged(0, currentCount);
}

void EnergyCountUpdater::LostItems(int) {
    Pulse(CurveOnChangeLess);
    CountChanged(0, currentCount);
}

// Taps do nothing before TapPhase or while the scene named "Game" is active.
void EnergyCountUpdater::OnClickEnergy() {
    const PlayerDataObject* p = Profile();
    if (!p || p->gamePhase < TapPhase) return;
    if (World::ActiveScene() && World::ActiveScene()->Name() == "Game") return;
    if (auto* dialog = DialogManager::GetDialog<EnergyPackDialog>()) dialog->Show("ResourceBar");
}

}  // namespace kelto
