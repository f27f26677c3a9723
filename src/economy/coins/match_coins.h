#pragma once

namespace kelto {

struct MatchResult;

/// A decided match's coins go to the profile, with one save request.
void PayMatchCoins(const MatchResult& result);

}  // namespace kelto
