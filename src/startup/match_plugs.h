#pragma once

namespace kelto {

/// Plugs the answers to what a match asks of the game around it (`MatchHooks`). The start-up does this once; a
/// test or a tool that plays a match without the start-up does it too.
void PlugTheMatch();

}  // namespace kelto
