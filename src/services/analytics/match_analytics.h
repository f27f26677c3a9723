#pragma once

namespace kelto {

struct MatchResult;

/// What the analytics hear of a decided match: the game's or the mission's result, and the win or loss against
/// the computer for the game's own events.
void ReportMatchResult(const MatchResult& result);

}  // namespace kelto
