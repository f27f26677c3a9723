#pragma once
#include <set>
#include <vector>

namespace kelto {

class CatalogueCar;
class CatalogueArena;
class Template;

/// The car and arena catalogues, read from the templates once at start-up and never written after.
class StaticDataObjects {
public:
    /// Every template of "Cars/", sorted by car id.
    static std::vector<const CatalogueCar*> Cars;
    /// Every template of "Levels/", in the folder's order.
    static std::vector<const CatalogueArena*> Levels;
    static std::set<int> ShootingCarIds;
    /// The car portraits of "CarThumbnailsGenerated/": the blue side's (named with "blue") and the red side's.
    static std::vector<const Template*> CarThumbsBlue, CarThumbsRed;

    static void LoadCarData();
    static void LoadLevelData();
    /// Fills the two portrait lists, in the folder's order.
    static void LoadCarThumbnails();
};

}  // namespace kelto
