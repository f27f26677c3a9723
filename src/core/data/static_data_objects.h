#pragma once
#include <set>
#include <vector>

namespace kelto {

class CatalogueCar;
class CatalogueArena;

/// The car and arena catalogues, read from the templates once at start-up and never written after.
class StaticDataObjects {
public:
    /// Every template of "Cars/", sorted by car id.
    static std::vector<const CatalogueCar*> Cars;
    /// Every template of "Levels/", in the folder's order.
    static std::vector<const CatalogueArena*> Levels;
    static std::set<int> ShootingCarIds;

    static void LoadCarData();
    static void LoadLevelData();
};

}  // namespace kelto
