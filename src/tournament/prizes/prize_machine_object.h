#pragma once
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "save/records/shared_records.h"

namespace kelto {

template <class T>
class Type;

/// What a node of the prize tree is; every decision switches on it, so it must match the node's class.
enum class PrizeMachinePrizeType { List = 0, Coin = 1, Character = 2, Arena = 3, UpgradePoint = 4, SkinPart = 5 };

/// A node of the prize machine's tree: a list of nodes, or a prize. `weight` is its chance among its siblings.
class PrizeMachineObject : public DataAsset {
public:
    static void Describe(Type<PrizeMachineObject>& type);
    /// What the node is, as analytics and the log tell it.
    virtual std::string GetPrize() const = 0;
    PrizeMachinePrizeType PrizeType() const { return prizeType; }
    int Weight() const { return weight; }
    void SetWeight(int value) { weight = value; }

protected:
    explicit PrizeMachineObject(PrizeMachinePrizeType type) : prizeType(type) {}
    PrizeMachinePrizeType prizeType;
    int weight = 1;
};

class PrizeMachineComposite : public PrizeMachineObject {
public:
    using DescribedBase = PrizeMachineObject;
    static void Describe(Type<PrizeMachineComposite>& type);
    PrizeMachineComposite() : PrizeMachineObject(PrizeMachinePrizeType::List) {}
    std::string GetPrize() const override { return "List:" + AssetName(); }
    const std::vector<const PrizeMachineObject*>& ListOfPrizeObjects() const { return listOfPrizeObjects; }

    std::vector<const PrizeMachineObject*> listOfPrizeObjects;
};

class PrizeMachineItemCoins : public PrizeMachineObject {
public:
    using DescribedBase = PrizeMachineObject;
    static void Describe(Type<PrizeMachineItemCoins>& type);
    PrizeMachineItemCoins() : PrizeMachineObject(PrizeMachinePrizeType::Coin) {}
    std::string GetPrize() const override { return "Coins:" + std::to_string(coinAmount); }
    int CoinAmount() const { return coinAmount; }

    int coinAmount = 0;
};

class PrizeMachineItemCharacter : public PrizeMachineObject {
public:
    using DescribedBase = PrizeMachineObject;
    static void Describe(Type<PrizeMachineItemCharacter>& type);
    PrizeMachineItemCharacter() : PrizeMachineObject(PrizeMachinePrizeType::Character) {}
    std::string GetPrize() const override;
    CarID Character() const { return character; }

    CarID character = CarID::motocross2;
};

class PrizeMachineItemArena : public PrizeMachineObject {
public:
    using DescribedBase = PrizeMachineObject;
    static void Describe(Type<PrizeMachineItemArena>& type);
    PrizeMachineItemArena() : PrizeMachineObject(PrizeMachinePrizeType::Arena) {}
    std::string GetPrize() const override { return "Arena:" + std::to_string(arena); }
    int Arena() const { return arena; }

    int arena = 0;  // the arena's id
};

class PrizeMachineItemUpgradePoint : public PrizeMachineObject {
public:
    using DescribedBase = PrizeMachineObject;
    static void Describe(Type<PrizeMachineItemUpgradePoint>& type);
    PrizeMachineItemUpgradePoint() : PrizeMachineObject(PrizeMachinePrizeType::UpgradePoint) {}
    std::string GetPrize() const override;
    CarID Character() const { return character; }
    int UpgradePointAmount() const { return upgradePointAmount; }

    CarID character = CarID::motocross2;
    int upgradePointAmount = 1;
};

class PrizeMachineItemSkinPart : public PrizeMachineObject {
public:
    using DescribedBase = PrizeMachineObject;
    static void Describe(Type<PrizeMachineItemSkinPart>& type);
    PrizeMachineItemSkinPart() : PrizeMachineObject(PrizeMachinePrizeType::SkinPart) {}
    std::string GetPrize() const override;
    const std::string& SkinID() const { return skinID; }
    CarID Character() const { return character; }
    SkinGroups SkinGroup() const { return skinGroup; }
    /// The key of the part among the profile's unlocked parts: the id, then the group's name.
    std::string UnlockedPartKey() const;

    std::string skinID;
    CarID character = CarID::motocross2;
    SkinGroups skinGroup = SkinGroups::Helmet;
};

}  // namespace kelto
