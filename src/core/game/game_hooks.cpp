/*
 * Defines the hooks, each an empty std::function until the start-up assigns it; calling an empty
 * one throws, so callers test first.
 */
#include "core/game/game_hooks.h"

namespace kelto {

std::function<int()> GameHooks::currentSeasonRoundsWon;
std::function<bool()> GameHooks::anyBoosterActive;
std::function<void(int)> GameHooks::characterBought;
std::function<SceneObject*(const ThumbnailRequest&)> GameHooks::thumbnail;
std::function<void(GameManager&)> GameHooks::kothDayStarted;
std::function<void(GameManager&, int, const std::string&)> GameHooks::kothBestScore;

}  // namespace kelto
