#pragma once

namespace kelto {

struct MatchResult;

/// The tournament's part of a decided match: the result waits in the profile for the bracket, which applies it
/// when the tournament screen next opens. Other modes are left alone.
void RecordTournamentResult(const MatchResult& result);

}  // namespace kelto
