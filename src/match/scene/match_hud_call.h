#pragma once
#include <string_view>

namespace kelto {

/// Calls an operation of the match HUD (`GameUI`, on the overlay's canvas of that name) by its name, so that the
/// match's panels and drones need not know the HUD's class. False, with a warning, when there is no HUD that has it.
bool CallMatchHud(std::string_view operation, std::string_view argument = {});

}  // namespace kelto
