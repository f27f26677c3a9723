#pragma once

namespace kelto {

enum class PlayerType { Player1, Player2 };

}  // namespace kelto
