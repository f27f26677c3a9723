#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class UiImage;

/// The popup at the end of a challenge's run that shows the rewards of the newly earned stars, one, two or three
/// items in a layout of as many slots. The rewards were granted when the run ended; OK only lets the end panel go on.
class KothRewardPopupScript : public Component {
public:
    static void Describe(Type<KothRewardPopupScript>& type);

    enum class Kind { Coins = 1, Tickets = 2, UpgradePoints = 3 };

    void OnClickOK();
    /// Animation events: the items' large pictures flash, and the trophy's (hidden) picture.
    void Flash();
    void FlashTrophy();

    int CoinsGiven() const { return coinsGiven; }
    int TicketsGiven() const { return ticketsGiven; }
    int UpgradePointsGiven() const { return upgradePointsGiven; }
    int UpgradeChar() const { return upgradeChar; }

private:
    void OnEnable() override;
    void SetItem(int item, Kind kind);
    SceneObject* Item(int item) const;

    Ref<SceneObject> Layout1Item, Layout2Items, Layout3Items;
    std::string Gold, Tickets, SmallGold, SmallTickets, SmallUpgrade;  // sprites
    Ref<SceneObject> Item1, Item2, Item3;
    Ref<SceneObject> kothText, Trophy;
    /// The characters' pictures, by id from 1.
    std::vector<std::string> portraits;
    int coinsGiven = 0, upgradePointsGiven = 0, upgradeChar = 0, ticketsGiven = 0;
};

}  // namespace kelto
