#pragma once

namespace kelto {

struct MatchResult;

/// The profile's tallies of a decided match: ball-game wins and two-player matches, and the head-hit rules'
/// games, wins and flawless victories.
void CountMatchStatistics(const MatchResult& result);

}  // namespace kelto
