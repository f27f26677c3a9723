#include "ui/buttons/button_sounds.h"

namespace kelto {

std::function<void(std::string_view sound, bool playInMenu)> ButtonSounds::play;

}  // namespace kelto
