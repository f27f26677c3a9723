/*
 * Fills the reward popup each time it is enabled and reports it as seen when the player presses
 * OK. Enabling turns the manager's award flags into a list of kinds, chooses a layout by their
 * number, moves the items into its slots and deals the kinds out in random order. Filling an item
 * also adds to the counters, and OK later reads the coin counter. Those counters are cleared only
 * on enabling, so they outlive the popup's closing.
 */
#include "tournament/koth/koth_reward_popup_script.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/ui/place_like.h"
#include "ui/effects/white_flashes.h"

namespace kelto {

KELTO_COMPONENT(KothRewardPopupScript);

void KothRewardPopupScript::Describe(Type<KothRewardPopupScript>& type) {
    type.Field("Layout1Item", &KothRewardPopupScript::Layout1Item)
        .Field("Layout2Items", &KothRewardPopupScript::Layout2Items)
        .Field("Layout3Items", &KothRewardPopupScript::Layout3Items)
        .Field("Gold", &KothRewardPopupScript::Gold)
        .Field("Tickets", &KothRewardPopupScript::Tickets)
        .Field("SmallGold", &KothRewardPopupScript::SmallGold)
        .Field("SmallTickets", &KothRewardPopupScript::SmallTickets)
        .Field("SmallUpgrade", &KothRewardPopupScript::SmallUpgrade)
        .Field("Item1", &KothRewardPopupScript::Item1)
        .Field("Item2", &KothRewardPopupScript::Item2)
        .Field("Item3", &KothRewardPopupScript::Item3)
        .Field("kothText", &KothRewardPopupScript::kothText)
        .Field("Trophy", &KothRewardPopupScript::Trophy)
        .Field("portraits", &KothRewardPopupScript::portraits)
        .Operation("OnClickOK", &KothRewardPopupScript::OnClickOK)
        .Operation("Flash", &KothRewardPopupScript::Flash)
        .Operation("FlashTrophy", &KothRewardPopupScript::FlashTrophy);
}

namespace {

// Into the slot, or hidden without one. The layouts fill the popup's frame as the items' parent does.
void Place(SceneObject* item, SceneObject* slot) {
    if (!item) return;
    item->SetActive(slot != nullptr);
    if (!slot) return;
    PlaceLike(*item, *slot);
    // Set after the placing, so the item ends at full size whatever scale it had before.
    item->SetLocalScale({1, 1, 1});
}

void SetSprite(SceneObject* object, const std::string& sprite) {
    if (auto* image = object ? object->Get<UiImage>() : nullptr) image->sprite = sprite;
}

}  // namespace

// Items count from 1, and a number other than 1 or 2 gives the third.
SceneObject* KothRewardPopupScript::Item(int item) const {
    return item == 1 ? Item1.Get() : item == 2 ? Item2.Get() : Item3.Get();
}

void KothRewardPopupScript::OnEnable() {
    coinsGiven = upgradePointsGiven = upgradeChar = ticketsGiven = 0;
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    const KothChallengeManager& koth = game->kothChallengeManager();
    std::vector<Kind> kinds;
    if (koth.AwardCoins) kinds.push_back(Kind::Coins);
    if (koth.AwardTickets) kinds.push_back(Kind::Tickets);
    if (koth.AwardUpgradePoints) kinds.push_back(Kind::UpgradePoints);

    SceneObject* layout = kinds.size() == 2 ? Layout2Items.Get() : kinds.size() == 1 ? Layout1Item.Get()
                                                                                    : Layout3Items.Get();
    // Two kinds take the two-slot layout, one the single slot, anything else the three slots.
    const int shown = kinds.size() == 1 || kinds.size() == 2 ? static_cast<int>(kinds.size()) : 3;
    // Item 1 goes to the layout's child 0, and so on. Items beyond the number shown get no slot
    // and are hidden, as are all three when the layout is not set.
    for (int item = 1; item <= 3; ++item)
        Place(Item(item), item <= shown && layout ? layout->Child(item - 1) : nullptr);

    if (kothText && kothText->Parent()) {
        if (game->isOnline) {
            kothText->Parent()->SetActive(true);
            // Active but scaled to nothing, so the text stays unseen until something scales its
            // parent up.
            kothText->Parent()->SetLocalScale({0, 0, 1});
        } else {
            kothText->SetActive(false);
        }
    }
    if (Trophy) Trophy->SetActive(false);

    // The items in a random order of their kinds.
    for (int item = 1; item <= static_cast<int>(kinds.size()) && item <= 3; ++item) {
        // Draws from the kinds not yet dealt: with three kinds the bounds are 3, 2 and 1. The pick
        // must stay below its bound, or the index below would run past the list. The swap moves
        // the drawn kind out of later draws, so none is shown twice.
        const int pick = Random::Range(0, static_cast<int>(kinds.size()) - item + 1);
        std::swap(kinds[static_cast<size_t>(item - 1)], kinds[static_cast<size_t>(item - 1 + pick)]);
        SetItem(item, kinds[static_cast<size_t>(item - 1)]);
    }
}

void KothRewardPopupScript::SetItem(int item, Kind kind) {
    SceneObject* object = Item(item);
    GameManager* game = GameManager::Instance();
    if (!object || !game) return;
    const KothChallengeManager::RunAward& award = game->kothChallengeManager().LastAward();
    int amount = 0;
    // The kind may change here, so it has to be settled before the switch chooses sprites and
    // amount.
    std::string large, small;
    // Points that found no character were paid as tickets.
    if (kind == Kind::UpgradePoints && award.upgradeChar <= 0) kind = Kind::Tickets;
    switch (kind) {
        case Kind::Tickets:
            large = Tickets, small = SmallTickets, amount = KothChallengeManager::TicketsAward;
            // Added rather than set, since two items can both show tickets: the ticket reward
            // itself and points that were turned into tickets.
            ticketsGiven += amount;
            break;
        case Kind::Coins:
            large = Gold, small = SmallGold, amount = award.coins;
            coinsGiven += amount;
            break;
        case Kind::UpgradePoints: {
            // Character 1 has portrait 0. The id is above zero here, as other ids became tickets
            // above, so the subtraction cannot wrap; an id beyond the list gets the small upgrade
            // sprite.
            const auto index = static_cast<size_t>(award.upgradeChar - 1);
            large = index < portraits.size() ? portraits[index] : SmallUpgrade;
            small = SmallUpgrade;
            amount = upgradePointsGiven = award.upgradePoints;
            upgradeChar = award.upgradeChar;
            break;
        }
    }
    // An item's children are found by position: 0 holds the amount, 1 the small picture, 2 the
    // large one. Reordering them in the scene breaks this.
    if (SceneObject* text = object->Child(0))
        if (auto* label = text->GetInChildren<Text>(true)) label->SetText("x " + std::to_string(amount));
    SetSprite(object->Child(1), small);
    if (SceneObject* picture = object->Child(2)) {
        SetSprite(picture, large);
        // Its flash is a white copy of the picture.
        for (SceneObject* child : picture->Children())
            if (child->Get<FlashWhite>()) SetSprite(child, large);
    }
}

void KothRewardPopupScript::OnClickOK() {
    // Closes first, so the popup goes away even when there is no game or profile to report to.
    Owner().SetActive(false);
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    // What the popup shows was paid when the run ended; the coin counter counts it up now.
    if (coinsGiven > 0) game->PlayCoinMeter(coinsGiven);
    game->kothChallengeManager().AwardsShown();
}

void KothRewardPopupScript::Flash() {
    for (SceneObject* item : {Item1.Get(), Item2.Get(), Item3.Get()}) {
        // Unused items were hidden on enabling and are passed over.
        if (!item || !item->ActiveInHierarchy()) continue;
        if (SceneObject* large = item->Child(2))
            if (auto* flash = large->GetInChildren<FlashWhite>(true)) flash->Flash();
    }
}

// Enabling hides the trophy, so this does nothing until something else has made it active.
void KothRewardPopupScript::FlashTrophy() {
    if (Trophy && Trophy->ActiveInHierarchy())
        if (auto* flash = Trophy->GetInChildren<FlashWhite>(true)) flash->Flash();
}

}  // namespace kelto
