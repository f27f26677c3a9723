#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tournament/prizes/season_tournament_prizes.h"

namespace kelto {

class Template;
class Text;
class UiImage;

/// One tier of the season's prize track: its prize's picture, its number, dimmed while locked, ticked once
/// reached, and plain while it is the one being played for.
class PrizeSlot : public Component {
public:
    static void Describe(Type<PrizeSlot>& type);
    void CreateSlot(const TournamentPrizeTier& tier, bool unlocked, const std::string& tierText, bool ongoing);
    void SetLocked();
    void SetUnlocked();
    void SetAsOngoing();
    /// Reached now: the tick grows in over a quarter of a second.
    void UnlockSlot();
    std::string GetIcon() const;
    Routine ScaleUp(float time);

    bool IsUnlocked() const { return isUnlocked; }
    int RequiredPoints() const { return tier.RequiredPoints(); }

private:
    TournamentPrizeTier tier;
    bool isUnlocked = false;
    Ref<UiImage> PrizeSprite, UnlockedIcon, FadeScreen;
    Ref<Text> TierText;
};

/// A row of the season's tiers: a slot each, the first not yet reached shown as the one played for; a tier is
/// opened (and granted) as the points reach it.
class PrizeUIManagerNew : public Component {
public:
    static void Describe(Type<PrizeUIManagerNew>& type);
    void InitializeState(int currentPoints, const std::vector<TournamentPrizeTier>* tiers);
    void UpdateState(int currentPoints);
    PrizeSlot* CreateSlot(const TournamentPrizeTier& tier, bool unlocked, const std::string& tierText, bool ongoing);
    void UnlockSlot(PrizeSlot& slot) { slot.UnlockSlot(); }
    const std::vector<Ref<PrizeSlot>>& Slots() const { return createdSlots; }

private:
    const Template* SlotTemplate = nullptr;
    std::vector<Ref<PrizeSlot>> createdSlots;
    std::vector<TournamentPrizeTier> tiers;
    int oldPoints = -1;
};

}  // namespace kelto
