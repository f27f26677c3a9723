#pragma once
#include <string>

namespace kelto {

/// What the profile needs of the car catalogue: the game manager's catalogue answers it.
class CarCatalogueView {
public:
    struct MaxLevels {
        int handling = 0;  // maxHandlingLevel
        int density = 0;   // maxDensityLevel
        int velocity = 0;  // maxVelocityLevel
    };

    virtual ~CarCatalogueView() = default;
    /// The cars have the ids 1 to this count, catalogue index = id - 1.
    virtual int CarCount() const = 0;
    /// Empty for an id the catalogue lacks.
    virtual std::string LocalizationKey(int carId) const = 0;
    virtual MaxLevels MaxLevelsOf(int index) const = 0;
};

}  // namespace kelto
