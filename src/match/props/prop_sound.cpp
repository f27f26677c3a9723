/*
 * Forwards a clip with its volume and pitch to the audio manager, if any.
 */
#include "match/props/prop_sound.h"

#include "core/audio/audio_manager.h"

namespace kelto {

void PlayPropSound(std::string_view clip, float volume, float pitch) {
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot(clip, volume, pitch, 0, false);
}

}  // namespace kelto
