#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class ItemCollection;

/// One collectable item of an `ItemCollection`: a car touching it collects it.
class ChallengeItem : public Component {
public:
    static void Describe(Type<ChallengeItem>& type);

    int Id() const { return id; }
    bool triggered = false;  // collected, waiting to be shown again
    int id = -1;             // -1 takes the next automatic id

private:
    friend class ItemCollection;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    /// Ids shared by every item of the run, so they stay unique across rounds and arenas.
    static inline int uid = 0;
};

/// A set of items of which `SpawnAtOnce` are shown at a time, in order or at random. Collecting one shows the next and
/// tells the listeners; once the unshown ones run short, the collected ones go to the back of the queue again.
class ItemCollection : public Component {
public:
    static void Describe(Type<ItemCollection>& type);
    using ItemCollectedDelegate = std::function<void()>;

    /// Shows the item at `idx` of the unshown ones.
    void TurnOn(int idx);
    /// The item with that id, if it is shown, is collected; an id of no shown item changes nothing.
    void ItemCollected(int id);
    /// Each listener once, keyed by `owner`; called in the order added.
    void AddDelegate(const void* owner, ItemCollectedDelegate listener);

    int Spawned() const { return spawned; }
    // Set in the arena's template.
    bool Randomize = false;
    int SpawnAtOnce = 1;
    /// The ids of the items not yet collected in this cycle, in queue order.
    std::vector<int> UnvisitedIds() const;
    /// The ids of the items showing now, in queue order.
    std::vector<int> ShownIds() const;

private:
    void OnStart() override;
    /// The queue position of the next item to show.
    int NextPosition() const;
    void ShowMore();

    int spawned = 0;
    std::vector<Ref<ChallengeItem>> unvisited, visited;
    std::vector<std::pair<const void*, ItemCollectedDelegate>> listeners;
    bool started = false;
};

}  // namespace kelto
