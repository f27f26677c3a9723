/*
 * Builds a row of prize tiers and keeps it in step with the player's points. InitializeState makes
 * a slot per tier from SlotTemplate and gives it its first look; UpdateState then walks those
 * slots, unlocks the ones newly reached and moves the ongoing look to the next. It needs
 * InitializeState first, which sets oldPoints and fills createdSlots. Both ask
 * TournamentPrizeManager, when there is one, to open tiers.
 */
#include "tournament/prizes/prize_tier_views.h"

#include <algorithm>

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tournament/prizes/tournament_prize_manager.h"

namespace kelto {

KELTO_COMPONENT(PrizeSlot);
KELTO_COMPONENT(PrizeUIManagerNew);

void PrizeSlot::Describe(Type<PrizeSlot>& type) {
    type.Field("PrizeSprite", &PrizeSlot::PrizeSprite)
        .Field("UnlockedIcon", &PrizeSlot::UnlockedIcon)
        .Field("TierText", &PrizeSlot::TierText)
        .Field("FadeScreen", &PrizeSlot::FadeScreen);
}

// The ongoing look wins over the unlocked one, while isUnlocked still records what was passed, for
// UpdateState to test later.
void PrizeSlot::CreateSlot(const TournamentPrizeTier& slotTier, bool unlocked, const std::string& tierText,
                           bool ongoing) {
    tier = slotTier;
    isUnlocked = unlocked;
    if (PrizeSprite) PrizeSprite->sprite = GetIcon();
    if (TierText) TierText->SetText(tierText);
    if (ongoing)
        SetAsOngoing();
    else if (unlocked)
        SetUnlocked();
    else
        SetLocked();
}

void PrizeSlot::SetLocked() {
    if (FadeScreen) FadeScreen->Owner().SetActive(true);
    if (UnlockedIcon) UnlockedIcon->Owner().SetActive(false);
}

void PrizeSlot::SetUnlocked() {
    if (UnlockedIcon) UnlockedIcon->Owner().SetActive(true);
    if (FadeScreen) FadeScreen->Owner().SetActive(false);
}

void PrizeSlot::SetAsOngoing() {
    if (FadeScreen) FadeScreen->Owner().SetActive(false);
    if (UnlockedIcon) UnlockedIcon->Owner().SetActive(false);
}

// The same pictures as the prize bar's tiers.
std::string PrizeSlot::GetIcon() const {
    // A Coins tier gives "tiers/Coins"; a Custom tier puts its own picture name after the slash
    // instead.
    return "tiers/" + (tier.Icon() == PrizeIcon::Custom ? tier.CustomIconName() : EnumName(tier.Icon()));
}

void PrizeSlot::UnlockSlot() {
    // Set before ScaleUp starts, because the routine shows the icon only when this is true.
    isUnlocked = true;
    if (FadeScreen) FadeScreen->Owner().SetActive(false);
    Start(ScaleUp(0.25f));
}

Routine PrizeSlot::ScaleUp(float time) {
    Ref<UiImage> icon = UnlockedIcon;
    if (!icon) co_return;
    if (isUnlocked) icon->Owner().SetActive(true);
    for (float t = 0; t < time; t += Time::Delta()) {
        const float s = time > 0 ? t / time : 1;
        icon->Owner().SetLocalScale({s, s, 1});
        co_await NextFrame();
        // The icon may be destroyed while the routine waits for the next frame, so the Ref is
        // tested again before use.
        if (!icon) co_return;
    }
    // The loop's last step stays below full size, so the exact scale is set here; with a time of 0
    // this is the only step.
    icon->Owner().SetLocalScale({1, 1, 1});
}

void PrizeUIManagerNew::Describe(Type<PrizeUIManagerNew>& type) {
    type.Field("SlotTemplate", &PrizeUIManagerNew::SlotTemplate, Required);
}

PrizeSlot* PrizeUIManagerNew::CreateSlot(const TournamentPrizeTier& tier, bool unlocked, const std::string& tierText,
                                         bool ongoing) {
    if (!SlotTemplate) return nullptr;
    SceneObject& made = Assets::Instantiate(*SlotTemplate, {}, &Owner());
    made.SetLocalScale({1, 1, 1});
    PrizeSlot* slot = made.Get<PrizeSlot>();
    if (!slot) return nullptr;
    slot->CreateSlot(tier, unlocked, tierText, ongoing);
    createdSlots.emplace_back(slot);
    return slot;
}

void PrizeUIManagerNew::InitializeState(int currentPoints, const std::vector<TournamentPrizeTier>* newTiers) {
    if (!newTiers) return;
    tiers = *newTiers;
    oldPoints = currentPoints;
    TournamentPrizeManager* manager = TournamentPrizeManager::Instance();
    bool ongoingShown = false;
    for (size_t i = 0; i < tiers.size(); ++i) {
        const TournamentPrizeTier& tier = tiers[i];
        // Picks the first tier above the points: with 150 points and tiers at 100, 200 and 300,
        // the first is unlocked, 200 is ongoing and 300 is locked.
        const bool ongoing = !ongoingShown && currentPoints < tier.RequiredPoints();
        ongoingShown = ongoingShown || ongoing;
        if (manager) manager->OpenTier(tier.RequiredPoints());
        CreateSlot(tier, currentPoints >= tier.RequiredPoints(), std::to_string(i + 1), ongoing);
    }
}

void PrizeUIManagerNew::UpdateState(int currentPoints) {
    // oldPoints stays at -1 until InitializeState has run, so there are no slots to update yet.
    if (oldPoints < 0) return;
    TournamentPrizeManager* manager = TournamentPrizeManager::Instance();
    for (const Ref<PrizeSlot>& held : createdSlots) {
        PrizeSlot* slot = held.Get();
        if (!slot) continue;
        if (!slot->IsUnlocked() && currentPoints >= slot->RequiredPoints()) {
            UnlockSlot(*slot);
            if (manager) manager->OpenTier(slot->RequiredPoints());
        }
        // Relies on slots in rising points. Going from 50 to 250 with tiers at 100, 200 and 300
        // unlocks the first two, marks 300 as ongoing and stops there.
        if (slot->RequiredPoints() > currentPoints) {
            slot->SetAsOngoing();
            break;
        }
    }
    oldPoints = currentPoints;
}

}  // namespace kelto
