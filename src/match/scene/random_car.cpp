/*
 * Picks a random car id from the catalogue, either weighted by size or evenly among the cars of a
 * given pool; both draws start from Offered.
 */
#include "match/scene/random_car.h"

#include <algorithm>

#include "core/data/static_data_objects.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"

namespace kelto::RandomCar {

namespace {
// Only the ratio between cars counts: in the default case sizes 1 and 3 weigh 8.33 and 3.13, while
// case 9 gives them 7 and 9.
float Weight(int difficulty, float size) {
    switch (difficulty) {
        case 2: return 10 / (size + 0.4f);
        case 3: return 10 / (size + 0.5f);
        case 4: return 10 / (size + 1);
        case 5: return 10 / (size + 2);
        case 6: return 10 / (size + 3);
        case 7: return 10 / (size + 5);
        case 8: return 1;
        case 9: return size + 6;
        case 10: return size + 3;
        default: return 10 / (size + 0.2f);
    }
}

std::vector<const CarBehavior*> Offered() {
    std::vector<const CarBehavior*> cars;
    for (const CatalogueCar* entry : StaticDataObjects::Cars)
        if (const auto* car = dynamic_cast<const CarBehavior*>(entry); car && car->unlockedBy != UnlockedBy::None)
            cars.push_back(car);
    return cars;
}
}  // namespace

int ByDifficulty(int difficulty) {
    std::vector<const CarBehavior*> cars = Offered();
    std::stable_sort(cars.begin(), cars.end(),
                     [](const CarBehavior* a, const CarBehavior* b) { return a->size < b->size; });
    float total = 0;
    for (const CarBehavior* car : cars) total += Weight(difficulty, static_cast<float>(car->size));
    // At difficulty 6, sizes 0, 1 and 2 weigh 3.33, 2.5 and 2, in total 7.83; a draw of 5 passes
    // 3.33 and stops at 5.83, the second car.
    const float r = Random::Range(0.f, total);
    float sum = 0;
    for (const CarBehavior* car : cars) {
        sum += Weight(difficulty, static_cast<float>(car->size));
        if (r <= sum) return car->id;
    }
    Log::Error("Error in choosing random car by game difficulty");
    return 0;
}

int FromPool(const std::vector<int>& pool) {
    std::vector<int> offered;
    for (const CarBehavior* car : Offered())
        if (std::find(pool.begin(), pool.end(), car->id) != pool.end()) offered.push_back(car->id);
    // An empty list has to leave here, as there is no element to index. Walking the catalogue
    // rather than the pool means that an id repeated in the pool gains no extra chance.
    if (offered.empty()) return 0;
    return offered[Random::Range(0, static_cast<int>(offered.size()))];
}

}  // namespace kelto::RandomCar
