/*
 * Routes button sounds through a replaceable function, which starts out as the audio manager's
 * one-shot playback.
 */
#include "ui/buttons/button_sounds.h"

#include "core/audio/audio_manager.h"

namespace kelto {

std::function<void(std::string_view sound, bool playInMenu)> ButtonSounds::play = &ButtonSounds::PlayEffect;

void ButtonSounds::PlayEffect(std::string_view sound, bool playInMenu) {
    if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot(sound, playInMenu);
}

}  // namespace kelto
