#pragma once
#include <vector>

namespace kelto {

/// A random character for a match whose settings say car 0.
namespace RandomCar {

/// A computer's car, weighted by size for an opponent strength of 1 to 10: weak opponents favour small cars, 8 is
/// even, 9 and 10 favour large ones. 0, after logging, when the catalogue offers no car.
int ByDifficulty(int difficulty);
/// One of `pool` (the cars a player owns) that the catalogue offers; 0 when none is.
int FromPool(const std::vector<int>& pool);

/// The strength whose weights a match behind the menus uses.
constexpr int DemoDifficulty = 6;

}  // namespace RandomCar
}  // namespace kelto
