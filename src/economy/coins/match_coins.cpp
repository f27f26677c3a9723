/*
 * Adds a match's coins to the profile, and makes no call for zero or less.
 */
#include "economy/coins/match_coins.h"

#include "core/resources/resource_manager.h"
#include "match/scene/match_result.h"

namespace kelto {

void PayMatchCoins(const MatchResult& result) {
    if (result.coins > 0) ResourceManager::AddCoins(result.coins);
}

}  // namespace kelto
