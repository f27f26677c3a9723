#pragma once

namespace kelto {

/// What `BaseScene::GameStateChanged` tells.
enum class GameStateEvent { RoundEnded = 0, RoundStarted = 1, GameEnded = 2, GameStarted = 3 };

}  // namespace kelto
