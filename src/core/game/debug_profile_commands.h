#pragma once
#include <functional>
#include <string_view>

namespace kelto {

class GameManager;
struct PlayerDataObject;

/// The profile changes that the debug builds' testing panels share. None requests a save: the caller does, or the
/// next save that anything requests writes them.
namespace DebugProfileCommands {

/// Every car and arena of the catalogues that can be unlocked at all is owned; the first-win flags are set.
void UnlockCatalogue(GameManager& game);
/// Only car 5 and the five starter arenas are owned, every character has upgrade points 100 and no upgrade, and
/// the first-win flags are cleared.
void OpenBasic(GameManager& game);

// The character upgrades, for every character of the car catalogue (catalogue index = id - 1): a character the
// profile has no entry for counts from 0, so a sparse or empty dictionary is filled, never walked past its end.
void SetUpgradePoints(GameManager& game, int points);
/// Each of the three levels of every character becomes `change` of what it was.
void ChangeLevels(GameManager& game, const std::function<int(int level)>& change);
/// Every level 20 above its car's maximum.
void UpgradeAllToMax(GameManager& game);

/// The onboarding phase back to 0, the ladder's onboarding unseen and no tutorial done.
void ResetOnBoarding(GameManager& game);
/// The sport cards' opening order of the testing panel: football first, every sport but street basketball.
void SetFirstTimeFlowTable(PlayerDataObject& profile);
/// The tournament screen applies a won (1) or lost (2) match the next time the menus load on it.
void SetTournamentResult(GameManager& game, int result);
/// "-1" (no id) or a whole number.
bool IsChallengeId(std::string_view text);
/// Loads the language after the current one; false without a localization manager.
bool NextLanguage();

}  // namespace DebugProfileCommands
}  // namespace kelto
