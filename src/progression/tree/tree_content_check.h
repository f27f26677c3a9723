#pragma once
#include <string>
#include <vector>

namespace kelto {

/// What every progression tree must be: node ids unique over all trees, mission ids unique and distinct from the
/// rewards' ids, no node reached from itself, rewards only at the leaves, the root open to play, and every mission
/// node's mission in the mission manager's list with rules a player can win by.
std::vector<std::string> CheckTrees();
/// Adds `CheckTrees` to the content check.
void AddTreesToContentCheck();

}  // namespace kelto
