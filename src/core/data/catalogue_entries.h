#pragma once
#include <string>

#include "save/car_catalogue_view.h"

namespace kelto {

/// How a car or an arena comes into the player's collection.
enum class UnlockedBy { None = 0, Achievement = 1, SlotMachine = 2, IAP = 3 };

/// What the catalogues read of a car template: the component at the root of every template under "Cars/"
/// implements it (the match's car does).
class CatalogueCar {
public:
    virtual ~CatalogueCar() = default;
    virtual int CarId() const = 0;
    virtual std::string LocalizationKey() const = 0;
    virtual UnlockedBy UnlockedByWay() const = 0;
    virtual CarCatalogueView::MaxLevels MaxLevels() const = 0;
    /// The car carries a turret on itself or below.
    virtual bool HasTurret() const = 0;
};

/// What the catalogues read of an arena template: the component at the root of every template under "Levels/".
class CatalogueArena {
public:
    virtual ~CatalogueArena() = default;
    virtual int ArenaId() const = 0;
    virtual std::string NameKey() const = 0;
    virtual UnlockedBy UnlockedByWay() const = 0;
};

}  // namespace kelto
