#pragma once

namespace kelto {

struct MatchResult;

/// A mission match's end: a win marks the mission played (a mission with stars keeps them) and moves the
/// first-time flow on from its first mission; the win or the loss is reported.
void RecordMissionResult(const MatchResult& result);

}  // namespace kelto
