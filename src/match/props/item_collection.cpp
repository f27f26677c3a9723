/*
 * Runs a queue of collectable items: a car part touching an item reports its id to the collection
 * above it, which hides that item, reveals more and calls its listeners. `unvisited` holds the
 * shown and the hidden items alike, `visited` the ones collected in this cycle. Items are found by
 * id, so each has one before the first is shown. Reports that come before OnStart has built the
 * queue are ignored.
 */
#include "match/props/item_collection.h"

#include <algorithm>

#include "core/quality/quality_settings_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/props/car_parts.h"
#include "match/props/prop_sound.h"

namespace kelto {

KELTO_COMPONENT(ChallengeItem);
KELTO_COMPONENT(ItemCollection);

void ChallengeItem::Describe(Type<ChallengeItem>& type) {
    type.Field("id", &ChallengeItem::id);
}

void ChallengeItem::OnStart() {
    if (id == -1) id = uid++;
    const auto* quality = QualitySettingsManager::Instance();
    if (quality && quality->GetQualityLevel() == 1 && Owner().ChildCount() > 0) Owner().Child(0)->SetActive(true);
}

void ChallengeItem::OnTriggerEnter(Collider& other) {
    if (triggered || !CarParts::IsPickupPart(other.Owner())) return;
    if (auto* collection = Owner().Parent() ? Owner().Parent()->GetInParent<ItemCollection>() : nullptr)
        collection->ItemCollected(id);
    triggered = true;
    PlayPropSound("collect_05", 1);
}

void ItemCollection::Describe(Type<ItemCollection>& type) {
    type.Field("Randomize", &ItemCollection::Randomize)
        .Field("SpawnAtOnce", &ItemCollection::SpawnAtOnce)
        .Operation("TurnOn", &ItemCollection::TurnOn)
        .Operation("ItemCollected", &ItemCollection::ItemCollected);
}

void ItemCollection::OnStart() {
    started = true;
    unvisited.clear();
    visited.clear();
    for (ChallengeItem* item : Owner().GetAllInChildren<ChallengeItem>(true)) {
        // An item starts before its collection only when it is active; the rest take their ids here.
        if (item->id == -1) item->id = ChallengeItem::uid++;
        item->Owner().SetActive(false);
        unvisited.emplace_back(*item);
    }
    spawned = 0;
    ShowMore();
}

int ItemCollection::NextPosition() const {
    // In order, the shown items fill the first `spawned` places, so that count is the index of the
    // next hidden one. With two of five shown, collecting id 0 leaves 1, 2, 3, 4 with one shown,
    // and index 1 reveals id 2.
    if (!Randomize) return spawned;
    std::vector<int> hidden;
    for (int i = 0; i < static_cast<int>(unvisited.size()); ++i)
        if (unvisited[i] && !unvisited[i]->Owner().ActiveInHierarchy()) hidden.push_back(i);
    if (hidden.empty()) return -1;
    return hidden[Random::Range(0, static_cast<int>(hidden.size()))];
}

void ItemCollection::ShowMore() {
    // Never more than the queue holds: a short collection shows what it has instead of reaching past its end.
    while (spawned < SpawnAtOnce && spawned < static_cast<int>(unvisited.size())) {
        const int position = NextPosition();
        if (position < 0 || position >= static_cast<int>(unvisited.size())) break;
        TurnOn(position);
        ++spawned;
    }
}

void ItemCollection::TurnOn(int idx) {
    if (idx < 0 || idx >= static_cast<int>(unvisited.size()) || !unvisited[idx]) return;
    unvisited[idx]->triggered = false;
    unvisited[idx]->Owner().SetActive(true);
}

void ItemCollection::ItemCollected(int id) {
    if (!started) return;
    auto found = std::find_if(unvisited.begin(), unvisited.end(),
                              [&](const Ref<ChallengeItem>& item) { return item && item->Id() == id; });
    if (found == unvisited.end()) return;
    // Copied out because the erase below invalidates `found`.
    Ref<ChallengeItem> item = *found;
    unvisited.erase(found);
    item->Owner().SetActive(false);
    item->triggered = true;
    // With one shown of ids 0, 1, 2, collecting 0 and then 1 leaves only 2, so 0 returns behind it
    // and 1 waits in `visited`.
    if (static_cast<int>(unvisited.size()) <= SpawnAtOnce) {
        for (Ref<ChallengeItem>& back : visited) {
            if (!back) continue;
            back->triggered = false;
            back->Owner().SetActive(false);
            unvisited.push_back(back);
        }
        visited.clear();
    }
    // Added after the refill, so the item just taken cannot come straight back. If it did,
    // OnTriggerEnter would set `triggered` on it after this call and it could not be collected
    // again.
    visited.push_back(item);
    spawned = std::max(0, spawned - 1);
    ShowMore();
    // A listener may call AddDelegate, which can reallocate the vector; the copy keeps this loop
    // valid, and a newcomer is first called next time.
    const auto snapshot = listeners;
    for (const auto& [owner, listener] : snapshot) listener();
}

void ItemCollection::AddDelegate(const void* owner, ItemCollectedDelegate listener) {
    // The first listener of an owner stays; a later one is dropped.
    for (const auto& [known, _] : listeners)
        if (known == owner) return;
    listeners.emplace_back(owner, std::move(listener));
}

std::vector<int> ItemCollection::UnvisitedIds() const {
    std::vector<int> ids;
    for (const Ref<ChallengeItem>& item : unvisited)
        if (item) ids.push_back(item->Id());
    return ids;
}

std::vector<int> ItemCollection::ShownIds() const {
    std::vector<int> ids;
    for (const Ref<ChallengeItem>& item : unvisited)
        if (item && item->Owner().ActiveSelf()) ids.push_back(item->Id());
    return ids;
}

}  // namespace kelto
